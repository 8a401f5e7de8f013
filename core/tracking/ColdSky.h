#pragma once

#include <string>

#include "Expected.h"
#include "Moment.h"
#include "Sky.h"
#include "TrackingSettings.h"

namespace velnori {

// The coldest sky near the Moon, for a station to check itself on the Moon's noise against
// the sky beside it. The sky noise model (SkyNoiseModel.h) is searched at the frequency
// over a ring around the Moon as station 1 sees it against the stars: no nearer the Moon
// or the Sun than the clearance, so neither is in the beam, and no further from the Moon
// than the clearance and ColdSkyReachDeg. Where some of the ring stands above station 1's
// lowest elevation (the minimum elevation, or the horizon profile where it is higher) at
// the moment, only that part counts; when none does (the Moon is down) the whole ring does.

// The clearance from the Moon and the Sun, degrees: twice the beamwidth, at least 5.
inline constexpr double LeastColdSkyClearanceDeg = 5.0;
double ColdSkyClearanceDeg(double beamwidthDeg);
// How far beyond the clearance the ring reaches, degrees.
inline constexpr double ColdSkyReachDeg = 15.0;

// The point chosen, followed then as a fixed point of the sky.
struct ColdSkyChoice {
    Moment utc = 0.0;                  // when it was chosen
    double frequencyMHz = 0.0;         // the sky noise model's frequency
    double rightAscensionHours = 0.0;  // J2000 (ICRS), 0 to below 24
    double declinationDeg = 0.0;
    double skyTemperatureK = 0.0;  // the model's there (SkyNoiseBand::TemperatureK), K
    double moonDistanceDeg = 0.0;  // from the Moon at station 1 when chosen
    bool aboveHorizon = true;      // above station 1's lowest elevation when chosen

    bool operator==(const ColdSkyChoice&) const = default;
};

// The coldest point of the model on the ring at the moment: the model's grid nodes within
// the ring, points every 0.25 degree across it and every 0.05 degree along its two edges
// (the model interpolates bilinearly between nodes, so within the ring its coldest point
// is a node or lies on the ring's edge, or on the horizon's where that cuts the ring). The
// rotator's settings give the beamwidth, the minimum elevation and the horizon profile.
// Refused, with a sentence: no sky noise model (the sky's background says why), a
// frequency the model does not take, a station PrepareSite refuses, a moment the sky
// refuses.
Expected<ColdSkyChoice, std::string> ChooseColdestSky(const Sky& sky, const Site& station1,
                                                      const RotatorSettings& rotator, double frequencyMHz, Moment utc);

// The point for the Tracking window: "RA 1.234 h, Dec -5.67 deg, 35.2 K".
std::string ColdSkyPointText(const ColdSkyChoice& choice);

// The choice for the lines and the log:
// "RA 1.234 h, Dec -5.67 deg, 35.2 K at 144.000 MHz, 12.3 deg from the Moon", and
// ", below the horizon" when it was.
std::string ColdSkyChoiceText(const ColdSkyChoice& choice);

}  // namespace velnori
