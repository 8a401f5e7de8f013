#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "ColdSky.h"
#include "IsoTime.h"
#include "MoonDirection.h"
#include "PreciseSky.h"
#include "TrackingTarget.h"

using namespace velnori;

namespace {

constexpr double Rad = std::numbers::pi / 180.0;

const SkyBackground& Background() {
    static const SkyBackground background = SkyBackgroundOf(std::string(VELNORI_DATA) + "/gsm2016-sky.bin");
    return background;
}

std::shared_ptr<PreciseSky> SkyWithNoise() {
    auto sky = std::make_shared<PreciseSky>(SkyOptions{});
    sky->SetBackground(Background());
    return sky;
}

Vector3 DirectionOfPlace(double raDeg, double decDeg) {
    return {std::cos(decDeg * Rad) * std::cos(raDeg * Rad), std::cos(decDeg * Rad) * std::sin(raDeg * Rad),
            std::sin(decDeg * Rad)};
}

double Apart(const Vector3& a, const Vector3& b) {
    return std::acos(std::clamp(a[0] * b[0] + a[1] * b[1] + a[2] * b[2], -1.0, 1.0)) / Rad;
}

Vector3 SunFrom(const GeocentricSky& g) {
    Vector3 c{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) c[i] += g.celestialToTerrestrial[j][i] * g.sunKm[j];
    }
    const double n = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    return {c[0] / n, c[1] / n, c[2] / n};
}

// The coldest of the model over every place of a grid of 0.05 degree in right ascension
// and declination that lies on the ring about the Moon and clear of the Sun, and above the
// lowest elevation when `aboveOnly`: the brute-force search the choice must match.
double BruteForceColdestK(const SkyNoiseBand& band, const GeocentricSky& g, const PreparedSite& site,
                          const RotatorSettings& rotator, bool aboveOnly) {
    const Vector3 moon = MoonDirectionFrom(g, site);
    const Vector3 sun = SunFrom(g);
    const double clearance = ColdSkyClearanceDeg(rotator.beamwidthDeg);
    const double outer = clearance + ColdSkyReachDeg;
    const double moonDec = std::asin(moon[2]) / Rad;
    double coldest = INFINITY;
    for (int k = -1800; k <= 1800; ++k) {
        const double dec = k / 20.0;
        if (std::fabs(dec - moonDec) > outer) continue;
        // The right ascensions within reach of the Moon on this parallel, and a degree more.
        const double reach = (std::cos((outer + 1.0) * Rad) - std::sin(dec * Rad) * moon[2]) /
                             (std::cos(dec * Rad) * std::hypot(moon[0], moon[1]));
        const double halfWidth = reach <= -1.0 || !std::isfinite(reach) ? 180.0 : std::acos(std::min(reach, 1.0)) / Rad;
        const double moonRa = std::atan2(moon[1], moon[0]) / Rad;
        for (int i = static_cast<int>(std::floor((moonRa - halfWidth) * 20.0));
             i <= static_cast<int>(std::ceil((moonRa + halfWidth) * 20.0)); ++i) {
            const double ra = std::fmod(i / 20.0 + 720.0, 360.0);
            const Vector3 p = DirectionOfPlace(ra, dec);
            const double fromMoon = Apart(p, moon);
            if (fromMoon < clearance || fromMoon > outer || Apart(p, sun) < clearance) continue;
            const double kelvin = band.TemperatureK(ra, dec);
            if (kelvin >= coldest) continue;
            if (aboveOnly) {
                const Pointing at = HorizonPlaceOf(g, site, p);
                if (at.elevationDeg < LowestElevationAt(rotator, at.azimuthDeg)) continue;
            }
            coldest = kelvin;
        }
    }
    return coldest;
}

// The point chosen is the model's coldest on the ring, as a brute-force scan finds it (no
// warmer by more than 0.05 %; colder by up to 0.2 %, as where the coldest lies on the
// horizon's edge between the scan's places 0.05 degree apart; 0.09 % found), lies on the ring,
// clear of the Sun, above the station's lowest elevation when any of the ring is, and has
// the model's temperature there; SkyTargetSource then follows it to that place.
TEST(ColdestSky, IsTheModelsColdestOnTheRingAsABruteForceScanFindsIt) {
    struct Case {
        const char* name;
        const char* utc;
        double mhz;
        double beamwidthDeg;
        const char* horizon;
        bool above;  // some of the ring stands above the lowest elevation
    };
    const Case cases[] = {
        {"the Moon high", "2027-02-14T18:00:00Z", 144.0, 0.0, "", true},
        {"a high horizon cuts the ring", "2027-02-14T22:00:00Z", 144.0, 0.0, "0:40,90:30,180:20,270:45", true},
        {"a wide beam at 50 MHz", "2027-02-14T22:00:00Z", 50.0, 9.0, "", true},
        {"the Moon rising through the ring", "2027-02-15T02:00:00Z", 1296.0, 0.0, "", true},
        {"the Sun beside the Moon", "2027-02-06T12:00:00Z", 432.0, 0.0, "", true},
        {"the Moon down", "2027-02-07T00:00:00Z", 144.0, 0.0, "", false},
    };
    const auto sky = SkyWithNoise();
    ASSERT_NE(Background().model, nullptr) << Background().missing;
    const Site station{52.0, 4.5, 0.0};
    const auto site = PrepareSite(station);
    ASSERT_TRUE(site);
    for (const Case& c : cases) {
        const Moment utc = *ReadIsoUtc(c.utc);
        RotatorSettings rotator;
        rotator.beamwidthDeg = c.beamwidthDeg;
        rotator.horizon = *ReadHorizon(c.horizon);
        const auto chosen = ChooseColdestSky(*sky, station, rotator, c.mhz, utc);
        ASSERT_TRUE(chosen) << c.name << ": " << chosen.error();
        const auto g = sky->GeocentricAt(utc);
        ASSERT_TRUE(g);
        const auto band = Background().model->At(c.mhz);
        ASSERT_TRUE(band);

        const double brute = BruteForceColdestK(*band, *g, *site, rotator, c.above);
        // No warmer than the scan's coldest, and colder only by what lies between its places.
        EXPECT_LE(chosen->skyTemperatureK, brute * 1.0005) << c.name;
        EXPECT_GE(chosen->skyTemperatureK, brute * 0.998) << c.name;
        EXPECT_EQ(chosen->aboveHorizon, c.above) << c.name;
        const double raDeg = chosen->rightAscensionHours * 15.0;
        EXPECT_DOUBLE_EQ(chosen->skyTemperatureK, band->TemperatureK(raDeg, chosen->declinationDeg)) << c.name;

        const Vector3 p = DirectionOfPlace(raDeg, chosen->declinationDeg);
        const double clearance = ColdSkyClearanceDeg(c.beamwidthDeg);
        const double fromMoon = Apart(p, MoonDirectionFrom(*g, *site));
        EXPECT_NEAR(chosen->moonDistanceDeg, fromMoon, 1e-6) << c.name;
        EXPECT_GE(fromMoon, clearance - 1e-6) << c.name;
        EXPECT_LE(fromMoon, clearance + ColdSkyReachDeg + 1e-6) << c.name;
        EXPECT_GE(Apart(p, SunFrom(*g)), clearance - 1e-6) << c.name;

        const auto source = SkyTargetSource(
            sky, station, {TargetKind::ColdestSky, chosen->rightAscensionHours, chosen->declinationDeg});
        ASSERT_TRUE(source);
        const Pointing at = (*source)(utc);
        EXPECT_EQ(at.elevationDeg >= LowestElevationAt(rotator, at.azimuthDeg), c.above) << c.name;
    }
}

// The Sun within a few degrees of the Moon in the case above: its clearance takes a bite
// out of the ring, so the case tries what it should.
TEST(ColdestSky, TheSunCaseHasTheSunInTheRing) {
    const auto sky = SkyWithNoise();
    const auto g = sky->GeocentricAt(*ReadIsoUtc("2027-02-06T12:00:00Z"));
    const auto site = PrepareSite({52.0, 4.5, 0.0});
    ASSERT_TRUE(g && site);
    EXPECT_LT(Apart(SunFrom(*g), MoonDirectionFrom(*g, *site)), 2.0 * LeastColdSkyClearanceDeg);
}

TEST(ColdestSky, ClearanceGrowsWithTheBeam) {
    EXPECT_EQ(ColdSkyClearanceDeg(0.0), 5.0);
    EXPECT_EQ(ColdSkyClearanceDeg(2.5), 5.0);
    EXPECT_EQ(ColdSkyClearanceDeg(12.0), 24.0);
    EXPECT_EQ(ColdSkyClearanceDeg(NAN), 5.0);
}

TEST(ColdestSky, RefusalsSayWhy) {
    const Moment utc = *ReadIsoUtc("2027-02-14T18:00:00Z");
    const RotatorSettings rotator;
    const auto bare = std::make_shared<PreciseSky>(SkyOptions{});
    auto refused = ChooseColdestSky(*bare, {52.0, 4.5, 0.0}, rotator, 144.0, utc);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "the coldest sky cannot be chosen: no sky noise model was loaded");

    const auto sky = SkyWithNoise();
    refused = ChooseColdestSky(*sky, {52.0, 4.5, 0.0}, rotator, 5.0, utc);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().rfind("the coldest sky cannot be chosen: ", 0), 0u) << refused.error();
    EXPECT_NE(refused.error().find("10 MHz"), std::string::npos) << refused.error();

    refused = ChooseColdestSky(*sky, {95.0, 4.5, 0.0}, rotator, 144.0, utc);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().rfind("station 1: ", 0), 0u) << refused.error();
}

// PrepareTarget chooses at the session's start and follows the point as a fixed one.
TEST(ColdestSky, PrepareTargetFollowsThePointChosenAtTheStart) {
    const auto sky = SkyWithNoise();
    const Site station{52.0, 4.5, 0.0};
    TrackingSettings settings;
    settings.target.kind = TargetKind::ColdestSky;
    settings.radio.frequencyHz = 144'300'000;
    const Moment start = *ReadIsoUtc("2027-02-14T18:00:00Z");
    const auto prepared = PrepareTarget(sky, station, settings, start);
    ASSERT_TRUE(prepared) << prepared.error();
    ASSERT_TRUE(prepared->chosen && prepared->source);
    const auto expected = ChooseColdestSky(*sky, station, settings.rotator, 144.3, start);
    ASSERT_TRUE(expected);
    EXPECT_EQ(*prepared->chosen, *expected);
    const auto fixed =
        SkyTargetSource(sky, station, {TargetKind::ColdSky, expected->rightAscensionHours, expected->declinationDeg});
    ASSERT_TRUE(fixed);
    for (const double later : {0.0, 0.1}) {
        const Pointing a = (*prepared->source)(start + later);
        const Pointing b = (*fixed)(start + later);
        EXPECT_EQ(a.azimuthDeg, b.azimuthDeg);
        EXPECT_EQ(a.elevationDeg, b.elevationDeg);
    }
    for (const TargetKind kind : {TargetKind::Moon, TargetKind::Sun, TargetKind::ColdSky}) {
        settings.target.kind = kind;
        const auto other = PrepareTarget(sky, station, settings, start);
        ASSERT_TRUE(other);
        EXPECT_FALSE(other->chosen);
        EXPECT_EQ(other->source.has_value(), kind != TargetKind::Moon);
    }
}

}  // namespace
