#include "HeardPaths.h"

#include <cmath>
#include <numbers>

#include "EmeConstants.h"

namespace velnori {
namespace {

// The rate of the Earth rotation angle, rad/s, as PrepareSite turns a station with it.
constexpr double EarthRotationRadPerSecond = 2.0 * std::numbers::pi * 1.00273781191135448 / 86400.0;
// G times the masses of the Earth and the Moon, km^3/s^2: the Moon's pull toward the geocentre.
constexpr double EarthMoonGm = 403503.2355;

double Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vector3 Minus(const Vector3& a, const Vector3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vector3 Plus(const Vector3& a, const Vector3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vector3 Times(const Vector3& a, double k) { return {a[0] * k, a[1] * k, a[2] * k}; }
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Length(const Vector3& a) { return std::sqrt(Dot(a, a)); }

// A body's place (km) and velocity (km/s) in the sky's axes.
struct State {
    Vector3 position;
    Vector3 velocity;
};

// The Moon `seconds` after the sky's moment.
State MoonAfter(const GeocentricSky& sky, double seconds) {
    const Vector3& m = sky.moonKm;
    const double r = Length(m);
    const Vector3 pull = Times(m, -EarthMoonGm / (r * r * r));
    return {Plus(Plus(m, Times(sky.moonVelocityKmps, seconds)), Times(pull, 0.5 * seconds * seconds)),
            Plus(sky.moonVelocityKmps, Times(pull, seconds))};
}

// The cosine and sine of the Earth's turn in a light time: a few tenths of a milliradian,
// where three terms of each series are as exact as std::cos and std::sin (the next term is
// below 1e-25) at a fraction of their cost, which the precise table pays at every row.
struct Turn {
    double c = 1.0;
    double s = 0.0;
};
Turn TurnBy(double angle) {
    if (std::fabs(angle) > 1e-3) return {std::cos(angle), std::sin(angle)};
    const double a2 = angle * angle;
    return {1.0 - a2 * (0.5 - a2 / 24.0), angle * (1.0 - a2 * (1.0 / 6.0 - a2 / 120.0))};
}

// A station `seconds` after the sky's moment: turned with the Earth about the pole (the
// terrestrial z axis; the pole's tilt by polar motion moves it by millimetres here).
Vector3 Turned(const Turn& t, const Vector3& a) { return {t.c * a[0] - t.s * a[1], t.s * a[0] + t.c * a[1], a[2]}; }
Vector3 StationPlaceAfter(const PreparedSite& site, double seconds) {
    return Turned(TurnBy(EarthRotationRadPerSecond * seconds), site.positionKm);
}
State StationAfter(const GeocentricSky& sky, const PreparedSite& site, double seconds) {
    const Turn t = TurnBy(EarthRotationRadPerSecond * seconds);
    return {Turned(t, site.positionKm), Turned(t, StationVelocityKmps(sky, site))};
}

// One leg between a station and the Moon, each at its own moment.
struct LegGeometry {
    Vector3 line;      // the station to the Moon, km
    Vector3 relative;  // the Moon's velocity less the station's, km/s
    Vector3 moonVelocity;
    Vector3 stationVelocity;
    double length = 0.0;  // |line|, km
    double rateKmps() const { return Dot(line, relative) / length; }
    // The rate of one end along the line, km/s, positive away from the station.
    double moonAlong() const { return Dot(line, moonVelocity) / length; }
    double stationAlong() const { return Dot(line, stationVelocity) / length; }
    // The turning of the line of sight, r x v / r^2, rad/s.
    Vector3 turning() const { return Times(Cross(line, relative), 1.0 / Dot(line, line)); }
};

LegGeometry Between(const State& station, const State& moon) {
    const Vector3 line = Minus(moon.position, station.position);
    return {line, Minus(moon.velocity, station.velocity), moon.velocity, station.velocity, Length(line)};
}

// A leg's length changes by its geometric rate while the far end's moment moves with the
// light: the leg heard now (its Moon's moment moves with the reception) divides it by
// 1 + the Moon's rate along the line / c, the leg sent by a station whose sending moves with
// the bounce by 1 - the station's, and the leg sent now toward the Moon by 1 - the Moon's.
// These are the second order of the Doppler, 2 f (rdot / c)^2: up to 0.06 Hz at 10 GHz.
double HeardDownKmps(const LegGeometry& leg) {
    return leg.rateKmps() / (1.0 + leg.moonAlong() / SpeedOfLightKmPerSecond);
}
double SentUpKmps(const LegGeometry& leg) {
    return leg.rateKmps() / (1.0 - leg.stationAlong() / SpeedOfLightKmPerSecond);
}
double SentNowKmps(const LegGeometry& leg) {
    return leg.rateKmps() / (1.0 - leg.moonAlong() / SpeedOfLightKmPerSecond);
}

double LightSeconds(double km) { return km / SpeedOfLightKmPerSecond; }

// The two legs of the signal the hearer hears at the sky's moment.
struct Legs {
    LegGeometry down;  // the Moon at the bounce to the hearer now
    LegGeometry up;    // the sender when it sent to the Moon at the bounce
};

Legs LegsHeard(const GeocentricSky& sky, const PreparedSite& hearer, const PreparedSite& sender) {
    const State hearerNow{hearer.positionKm, StationVelocityKmps(sky, hearer)};
    const double bounce = -LightSeconds(Length(Minus(sky.moonKm, hearer.positionKm)));
    const State moon = MoonAfter(sky, bounce);
    const LegGeometry down = Between(hearerNow, moon);
    const double sent = bounce - LightSeconds(Length(Minus(moon.position, StationPlaceAfter(sender, bounce))));
    return {down, Between(StationAfter(sky, sender, sent), moon)};
}

// The path c (t - t_e) as the reception moment t moves: the leg down as heard, then the
// leg up as the bounce moves, which moves by 1 - (the leg down's rate) / c.
double PathRateMps(const Legs& legs) {
    const double downRate = HeardDownKmps(legs.down);
    return (downRate + SentUpKmps(legs.up) * (1.0 - downRate / SpeedOfLightKmPerSecond)) * MetresPerKm;
}

}  // namespace

HeardPath PathHeard(const GeocentricSky& sky, const Vector3& moonSpin, const PreparedSite& hearer,
                    const PreparedSite& sender) {
    const Legs legs = LegsHeard(sky, hearer, sender);
    HeardPath path;
    path.pathRateMps = PathRateMps(legs);
    const Vector3 seen = Minus(Times(moonSpin, 2.0), Plus(legs.down.turning(), legs.up.turning()));
    const Vector3 u = Times(legs.down.line, 1.0 / legs.down.length);
    path.spinAcrossRadPerS = Length(Cross(u, seen));
    return path;
}

double PathRateHeardMps(const GeocentricSky& sky, const PreparedSite& hearer, const PreparedSite& sender) {
    return PathRateMps(LegsHeard(sky, hearer, sender));
}

double LegRateMps(const GeocentricSky& sky, const PreparedSite& station, Leg leg) {
    const State stationNow{station.positionKm, StationVelocityKmps(sky, station)};
    const double light = LightSeconds(Length(Minus(sky.moonKm, station.positionKm)));
    const State moon = MoonAfter(sky, leg == Leg::Up ? light : -light);
    const LegGeometry geometry = Between(stationNow, moon);
    return (leg == Leg::Up ? SentNowKmps(geometry) : HeardDownKmps(geometry)) * MetresPerKm;
}

}  // namespace velnori
