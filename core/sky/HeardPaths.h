#pragma once

#include "SkyModel.h"

namespace velnori {

// The paths of the signals heard at one moment by way of the Moon, worked out in that
// moment's observer-free sky.
//
// A signal heard at t left the Moon at the bounce, t_b = t - r/c (r the hearer's range at
// t), and its sender at t_b - r'/c (r' the sender's range at the bounce). What is heard at
// t was sent at t_e: its path is L = c (t - t_e), and it is heard on f (1 - (dL/dt) / c),
// exactly. Each leg's rate is taken at its own two ends (the hearer at t and the Moon at
// t_b, the Moon at t_b and the sender when it sent), with the motion of the far end's
// moment as the light's moment moves (the second order, up to 0.06 Hz at 10 GHz). (The hearer's and the sender's ranges
// at the bounce alone, both at t_b, tell the own echo's path to within 0.01 mm/s, but between two stations they miss by
// up to 0.09 m/s, 3 Hz at 10 GHz: each station's own turning with the Earth during the
// light's 1.3 s differs.)
//
// Within the 2.6 s of the paths the sky's axes of t are taken as fixed: a station is turned
// about the pole by the Earth rotation angle's rate, the Moon moved along its velocity under
// the Earth's and the Moon's pull; each is within a few micrometres per second of the model
// evaluated at those moments.

// The Moon's turning as a station sees it: its spin less the turning of the line of sight.
// Perpendicular to the line, it spreads an echo over the disc: one limb recedes, the other
// approaches.
struct HeardPath {
    double pathRateMps = 0.0;  // m/s, dL/dt: how fast the path of the signal heard at the moment lengthens
    // rad/s, the part across the hearer's line of sight of the Moon's turning seen from the
    // hearer plus that seen from the sender, each the Moon's spin less r x v / r^2 of its
    // line of sight (r the station to the Moon, v their relative velocity), at the bounce
    double spinAcrossRadPerS = 0.0;
};

// What the hearer hears of the sender's signal at the sky's moment; the sender may be the
// hearer itself, for the own echo. moonSpin is the Moon's angular velocity in the sky's
// terrestrial axes (MoonSpinAt). The sites come from PrepareSite, the sky from
// GeocentricAt or a span: then every value is finite.
HeardPath PathHeard(const GeocentricSky& sky, const Vector3& moonSpin, const PreparedSite& hearer,
                    const PreparedSite& sender);

// The one leg between a station and the Moon at the sky's moment, m/s, positive while it
// lengthens: toward the Moon, of the station's signal sent now (the Moon where it will stand
// when the signal arrives), or from it, of a signal the station hears now (the Moon where it
// stood when the signal left it).
enum class Leg { Up, Down };
double LegRateMps(const GeocentricSky& sky, const PreparedSite& station, Leg leg);

}  // namespace velnori
