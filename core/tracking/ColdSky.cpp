#include "ColdSky.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

#include "MoonDirection.h"
#include "SkyNoiseModel.h"
#include "TrackingTarget.h"

namespace velnori {

namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180.0;
constexpr double AcrossStepDeg = 0.25;  // between the points across the ring
constexpr double EdgeStepDeg = 0.05;    // along its two edges
constexpr double EdgeInsideDeg = 1e-6;  // how far inside an edge its points are

double Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Vector3 Unit(const Vector3& v) {
    const double n = std::sqrt(Dot(v, v));
    return {v[0] / n, v[1] / n, v[2] / n};
}

// The best point so far: above the lowest elevation, and of the whole ring.
struct Search {
    const SkyNoiseBand& band;
    const GeocentricSky& sky;
    const PreparedSite& site;
    const RotatorSettings& rotator;
    Vector3 moon;
    Vector3 sun;
    double nearestCos;   // cos of the clearance
    double furthestCos;  // cos of the ring's outer edge
    struct Best {
        double kelvin = INFINITY;
        double raDeg = 0.0;
        double decDeg = 0.0;
        double moonCos = 1.0;
    };
    Best above;
    Best anywhere;

    void Try(const Vector3& p, double raDeg, double decDeg) {
        const double moonCos = Dot(p, moon);
        if (moonCos > nearestCos || moonCos < furthestCos || Dot(p, sun) > nearestCos) return;
        const double kelvin = band.TemperatureK(raDeg, decDeg);
        // The best above is never colder than the best anywhere: a point no colder than
        // it changes neither.
        if (!(kelvin < above.kelvin)) return;
        const Best here{kelvin, raDeg, decDeg, moonCos};
        if (kelvin < anywhere.kelvin) anywhere = here;
        const Pointing at = HorizonPlaceOf(sky, site, p);
        if (at.elevationDeg >= LowestElevationAt(rotator, at.azimuthDeg)) above = here;
    }

    void Try(const Vector3& p) { Try(p, RightAscensionDeg(p), DeclinationDeg(p)); }
};

// Two unit vectors across a direction.
std::pair<Vector3, Vector3> Across(const Vector3& d) {
    const Vector3 e1 = Unit(Cross(std::fabs(d[2]) < 0.9 ? Vector3{0.0, 0.0, 1.0} : Vector3{1.0, 0.0, 0.0}, d));
    return {e1, Cross(d, e1)};
}

// The points of a circle at an angle about a direction, at most `step` degrees apart.
void TryCircle(Search& search, const Vector3& centre, double angleDeg, double step) {
    const auto [e1, e2] = Across(centre);
    const double rho = angleDeg * RadiansPerDegree;
    const int count = std::max(8, static_cast<int>(std::ceil(360.0 * std::sin(rho) / step)));
    for (int k = 0; k < count; ++k) {
        const double phi = 2.0 * std::numbers::pi * k / count;
        const double a = std::sin(rho) * std::cos(phi);
        const double b = std::sin(rho) * std::sin(phi);
        const Vector3& c = centre;
        search.Try(Unit({std::cos(rho) * c[0] + a * e1[0] + b * e2[0], std::cos(rho) * c[1] + a * e1[1] + b * e2[1],
                         std::cos(rho) * c[2] + a * e1[2] + b * e2[2]}));
    }
}

}  // namespace

double ColdSkyClearanceDeg(double beamwidthDeg) {
    return std::isfinite(beamwidthDeg) ? std::max(LeastColdSkyClearanceDeg, 2.0 * beamwidthDeg)
                                       : LeastColdSkyClearanceDeg;
}

Expected<ColdSkyChoice, std::string> ChooseColdestSky(const Sky& sky, const Site& station1,
                                                      const RotatorSettings& rotator, double frequencyMHz, Moment utc) {
    const SkyNoiseModel* model = sky.Background().model.get();
    if (!model) return "the coldest sky cannot be chosen: " + sky.Background().missing;
    const auto band = model->At(frequencyMHz);
    if (!band) return "the coldest sky cannot be chosen: " + band.error();
    const auto site = PrepareSite(station1);
    if (!site) return "station 1: " + site.error().message;
    const auto geocentric = sky.GeocentricAt(utc);
    if (!geocentric) return geocentric.error().message;

    const double clearance = ColdSkyClearanceDeg(rotator.beamwidthDeg);
    const double outer = clearance + ColdSkyReachDeg;
    Search search{*band,
                  *geocentric,
                  *site,
                  rotator,
                  MoonDirectionFrom(*geocentric, *site),
                  SunDirectionFrom(*geocentric),
                  std::cos(clearance * RadiansPerDegree),
                  std::cos(outer * RadiansPerDegree),
                  {},
                  {}};

    // The model's nodes within the ring: a parallel every step, a node every step along it.
    const double step = model->StepDeg();
    const auto raCount = static_cast<int>(std::lround(360.0 / step));
    const auto decCount = static_cast<int>(std::lround(180.0 / step)) + 1;
    const double moonDecDeg = DeclinationDeg(search.moon);
    for (int j = 0; j < decCount; ++j) {
        const double dec = -90.0 + j * step;
        if (std::fabs(dec - moonDecDeg) > outer) continue;
        for (int i = 0; i < raCount; ++i) {
            const double ra = i * step;
            search.Try(DirectionOf(ra, dec), ra, dec);
        }
    }
    // Across the ring and along its edges (just inside them, so rounding refuses none),
    // on circles about the Moon.
    const Vector3& m = search.moon;
    const int circles = static_cast<int>(std::ceil(ColdSkyReachDeg / AcrossStepDeg));
    for (int c = 0; c <= circles; ++c) {
        const double angle = c == 0         ? clearance + EdgeInsideDeg
                             : c == circles ? outer - EdgeInsideDeg
                                            : clearance + ColdSkyReachDeg * c / circles;
        TryCircle(search, m, angle, c == 0 || c == circles ? EdgeStepDeg : AcrossStepDeg);
    }
    // Along the edge of the Sun's clearance, where it cuts the ring.
    if (Dot(search.sun, m) > std::cos((outer + clearance) * RadiansPerDegree)) {
        TryCircle(search, search.sun, clearance + EdgeInsideDeg, EdgeStepDeg);
    }

    const bool above = std::isfinite(search.above.kelvin);
    const Search::Best& best = above ? search.above : search.anywhere;
    if (!std::isfinite(best.kelvin)) {
        return std::string("the coldest sky cannot be chosen: no sky near the Moon lies clear of the Sun");
    }
    ColdSkyChoice choice;
    choice.utc = utc;
    choice.frequencyMHz = frequencyMHz;
    choice.rightAscensionHours = best.raDeg / 15.0;
    choice.declinationDeg = best.decDeg;
    choice.skyTemperatureK = best.kelvin;
    choice.moonDistanceDeg = std::acos(std::clamp(best.moonCos, -1.0, 1.0)) / RadiansPerDegree;
    choice.aboveHorizon = above;
    return choice;
}

std::string ColdSkyPointText(const ColdSkyChoice& c) {
    char text[96];
    std::snprintf(text, sizeof text, "RA %.3f h, Dec %.2f deg, %.1f K", c.rightAscensionHours, c.declinationDeg,
                  c.skyTemperatureK);
    return text;
}

std::string ColdSkyChoiceText(const ColdSkyChoice& c) {
    char text[96];
    std::snprintf(text, sizeof text, " at %.3f MHz, %.1f deg from the Moon", c.frequencyMHz, c.moonDistanceDeg);
    return ColdSkyPointText(c) + text + (c.aboveHorizon ? "" : ", below the horizon");
}

}  // namespace velnori
