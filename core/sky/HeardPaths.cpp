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

// A station `seconds` after the sky's moment: turned with the Earth about the pole (the
// terrestrial z axis; the pole's tilt by polar motion moves it by millimetres here).
State StationAfter(const GeocentricSky& sky, const PreparedSite& site, double seconds) {
    const double angle = EarthRotationRadPerSecond * seconds;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    auto turned = [&](const Vector3& a) { return Vector3{c * a[0] - s * a[1], s * a[0] + c * a[1], a[2]}; };
    return {turned(site.positionKm), turned(StationVelocityKmps(sky, site))};
}

// One leg between a station and the Moon, each at its own moment.
struct LegGeometry {
    Vector3 line;      // the station to the Moon, km
    Vector3 relative;  // the Moon's velocity less the station's, km/s
    Vector3 moonVelocity;
    Vector3 stationVelocity;
    double length() const { return Length(line); }
    double rateKmps() const { return Dot(line, relative) / Length(line); }
    // The rate of one end along the line, km/s, positive away from the station.
    double moonAlong() const { return Dot(line, moonVelocity) / Length(line); }
    double stationAlong() const { return Dot(line, stationVelocity) / Length(line); }
    // The turning of the line of sight, r x v / r^2, rad/s.
    Vector3 turning() const { return Times(Cross(line, relative), 1.0 / Dot(line, line)); }
};

LegGeometry Between(const State& station, const State& moon) {
    return {Minus(moon.position, station.position), Minus(moon.velocity, station.velocity), moon.velocity,
            station.velocity};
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

}  // namespace

HeardPath PathHeard(const GeocentricSky& sky, const Vector3& moonSpin, const PreparedSite& hearer,
                    const PreparedSite& sender) {
    const State hearerNow{hearer.positionKm, StationVelocityKmps(sky, hearer)};
    const double bounce = -LightSeconds(Length(Minus(sky.moonKm, hearer.positionKm)));
    const State moon = MoonAfter(sky, bounce);
    const LegGeometry down = Between(hearerNow, moon);
    const double sent = bounce - LightSeconds(Length(Minus(moon.position, StationAfter(sky, sender, bounce).position)));
    const LegGeometry up = Between(StationAfter(sky, sender, sent), moon);

    HeardPath path;
    // The path c (t - t_e) as the reception moment t moves: the leg down as heard, then the
    // leg up as the bounce moves, which moves by 1 - (the leg down's rate) / c.
    const double downRate = HeardDownKmps(down);
    path.pathRateMps = (downRate + SentUpKmps(up) * (1.0 - downRate / SpeedOfLightKmPerSecond)) * MetresPerKm;
    const Vector3 seen = Minus(Times(moonSpin, 2.0), Plus(down.turning(), up.turning()));
    const Vector3 u = Times(down.line, 1.0 / down.length());
    path.spinAcrossRadPerS = Length(Cross(u, seen));
    return path;
}

double LegRateMps(const GeocentricSky& sky, const PreparedSite& station, Leg leg) {
    const State stationNow{station.positionKm, StationVelocityKmps(sky, station)};
    const double light = LightSeconds(Length(Minus(sky.moonKm, station.positionKm)));
    const State moon = MoonAfter(sky, leg == Leg::Up ? light : -light);
    const LegGeometry geometry = Between(stationNow, moon);
    return (leg == Leg::Up ? SentNowKmps(geometry) : HeardDownKmps(geometry)) * MetresPerKm;
}

}  // namespace velnori
