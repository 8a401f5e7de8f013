#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ContactSky.h"
#include "De405.h"
#include "Doppler.h"
#include "EmeConstants.h"
#include "HeardPaths.h"
#include "MoonRotation.h"
#include "PreciseSky.h"
#include "StationAtSite.h"

using namespace velnori;

namespace {

constexpr double FrequencyHz = 10368.1e6;
constexpr double SecondsPerDayHere = 86400.0;

// One case of testdata/contact/heard_reference.csv (make_heard_reference.py): a moment, two
// stations and what JPL DE405 gives there at 10368.1 MHz, worked without the program.
struct HeardCase {
    double moment = 0.0;
    double ut1MinusUtc = 0.0;
    Site one, two;
    double echo1 = 0.0, echo2 = 0.0, twoToOne = 0.0, oneToTwo = 0.0;  // Hz, as heard
    double echoSpread1 = 0.0, echoSpread2 = 0.0, spread2To1 = 0.0, spread1To2 = 0.0;
};

std::vector<HeardCase> LoadHeardCases() {
    std::ifstream in(std::string(VELNORI_TEST_DATA) + "/contact/heard_reference.csv");
    EXPECT_TRUE(in) << "testdata/contact/heard_reference.csv is missing";
    std::vector<HeardCase> cases;
    bool header = true;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream f(line);
        HeardCase c;
        f >> c.moment >> c.ut1MinusUtc >> c.one.latitudeDeg >> c.one.longitudeDeg >> c.one.heightM >>
            c.two.latitudeDeg >> c.two.longitudeDeg >> c.two.heightM >> c.echo1 >> c.echo2 >> c.twoToOne >>
            c.oneToTwo >> c.echoSpread1 >> c.echoSpread2 >> c.spread2To1 >> c.spread1To2;
        EXPECT_FALSE(f.fail()) << line;
        cases.push_back(c);
    }
    EXPECT_GE(cases.size(), 10u);
    return cases;
}

double Norm(const Vector3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// The sky's own places around a moment, in the celestial frame (the transpose of the sky's
// rotation turns its terrestrial axes back): each a full evaluation of the model at its own
// moment, with no velocity, no rotation rate and no pull of the Moon's taken from the sky.
class CelestialPlaces {
public:
    CelestialPlaces(Moment utc, const SkyOptions& options) : utc_(utc), options_(options) {}

    GeocentricSky SkyAfter(double seconds) const { return *GeocentricAt(utc_ + seconds / SecondsPerDayHere, options_); }
    Vector3 MoonAfter(double seconds) const {
        const GeocentricSky sky = SkyAfter(seconds);
        return Celestial(sky, sky.moonKm);
    }
    Vector3 StationAfter(double seconds, const PreparedSite& site) const {
        return Celestial(SkyAfter(seconds), site.positionKm);
    }

private:
    static Vector3 Celestial(const GeocentricSky& sky, const Vector3& terrestrial) {
        Vector3 out{};
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t k = 0; k < 3; ++k) out[i] += sky.celestialToTerrestrial[k][i] * terrestrial[k];
        }
        return out;
    }

    Moment utc_;
    SkyOptions options_;
};

Vector3 Minus(const Vector3& a, const Vector3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// The light's whole path (km) from the sender by the Moon to the hearer for the signal heard
// `seconds` after the moment, its bounce and its sending found by iterating the light times.
double LightPathKm(const CelestialPlaces& at, const PreparedSite& hearer, const PreparedSite& sender, double seconds) {
    const Vector3 here = at.StationAfter(seconds, hearer);
    double down = 0.0;
    for (int i = 0; i < 4; ++i) down = Norm(Minus(at.MoonAfter(seconds - down / SpeedOfLightKmPerSecond), here));
    const double bounce = seconds - down / SpeedOfLightKmPerSecond;
    const Vector3 moon = at.MoonAfter(bounce);
    double up = 0.0;
    for (int i = 0; i < 4; ++i) {
        up = Norm(Minus(moon, at.StationAfter(bounce - up / SpeedOfLightKmPerSecond, sender)));
    }
    return down + up;
}

// -f (dL/dt) / c, L differenced over 10 s either way.
double LightPathDopplerHz(const CelestialPlaces& at, const PreparedSite& hearer, const PreparedSite& sender) {
    const double rate =
        (LightPathKm(at, hearer, sender, 10.0) - LightPathKm(at, hearer, sender, -10.0)) / 20.0 * MetresPerKm;
    return PathDopplerHz(FrequencyHz, rate);
}

// The one-way legs the same way: the signal sent now until it reaches the Moon, and the
// signal heard now since it left the Moon.
double LegKm(const CelestialPlaces& at, const PreparedSite& station, Leg leg, double seconds) {
    const Vector3 here = at.StationAfter(seconds, station);
    const double sign = leg == Leg::Up ? 1.0 : -1.0;
    double length = 0.0;
    for (int i = 0; i < 4; ++i) {
        length = Norm(Minus(at.MoonAfter(seconds + sign * length / SpeedOfLightKmPerSecond), here));
    }
    return length;
}

struct PreparedPair {
    PreparedSite one, two;
};

PreparedPair Prepared(const HeardCase& c) { return {*PrepareSite(c.one), *PrepareSite(c.two)}; }

// The Doppler as heard against the light's path worked on the model's own places: the echo
// and station 2's signal at station 1 (and the other way round) within 0.01 Hz at 10 GHz,
// the legs up and down within 1 mm/s, on ten moments and pairs around the globe (the same
// station twice among them). The shorthand of both range rates at the bounce alone is
// printed beside, to show what taking each leg at its own ends is worth.
TEST(PathHeard, AgreesWithTheLightPathOnTheModelsPlaces) {
    double worst = 0.0;
    double worstShorthand = 0.0;
    for (const HeardCase& c : LoadHeardCases()) {
        const SkyOptions options{c.ut1MinusUtc};
        const CelestialPlaces at(c.moment, options);
        const PreparedPair s = Prepared(c);
        const GeocentricSky sky = at.SkyAfter(0.0);
        const Vector3 spin = MoonSpinAt(sky);
        const std::string where = "moment " + std::to_string(c.moment);
        const struct {
            const PreparedSite& hearer;
            const PreparedSite& sender;
        } paths[] = {{s.one, s.one}, {s.two, s.two}, {s.one, s.two}, {s.two, s.one}};
        for (const auto& p : paths) {
            const double heard = PathDopplerHz(FrequencyHz, PathHeard(sky, spin, p.hearer, p.sender).pathRateMps);
            const double light = LightPathDopplerHz(at, p.hearer, p.sender);
            EXPECT_NEAR(heard, light, 0.01) << where;
            worst = std::max(worst, std::fabs(heard - light));

            // Both range rates at the bounce, each the change of the geometric distance there.
            const double bounce = -Norm(Minus(sky.moonKm, p.hearer.positionKm)) / SpeedOfLightKmPerSecond;
            auto range = [&](const PreparedSite& site, double seconds) {
                return Norm(Minus(at.MoonAfter(seconds), at.StationAfter(seconds, site)));
            };
            auto rate = [&](const PreparedSite& site) {
                return (range(site, bounce + 10.0) - range(site, bounce - 10.0)) / 20.0 * MetresPerKm;
            };
            const double shorthand = PathDopplerHz(FrequencyHz, rate(p.hearer) + rate(p.sender));
            worstShorthand = std::max(worstShorthand, std::fabs(shorthand - light));
            // For an own echo the shorthand is -2 f rdot(t_b) / c, the first order: it leaves
            // out 2 f (rdot / c)^2, below 0.07 Hz here.
            if (&p.hearer == &p.sender) {
                EXPECT_NEAR(shorthand, light, 0.07) << where << ": an own echo";
            }
        }
        for (const Leg leg : {Leg::Up, Leg::Down}) {
            const double rate = (LegKm(at, s.one, leg, 10.0) - LegKm(at, s.one, leg, -10.0)) / 20.0 * MetresPerKm;
            EXPECT_NEAR(LegRateMps(sky, s.one, leg), rate, 0.001) << where;
        }
    }
    std::printf(
        "[ heard ] against the light path: worst %.4f Hz at 10368.1 MHz; both range rates at the "
        "bounce: worst %.3f Hz\n",
        worst, worstShorthand);
}

// The Doppler as heard and the spreads against JPL DE405 worked without the program
// (testdata/contact/heard_reference.csv): the spreads, found there from DE405's own
// libration angles by the Doppler of points on the limb, within 5 %; the Dopplers within
// 0.1 Hz at 10 GHz in the program's sky on DE405, and within what ERFA's series allows
// (eraMoon98's 0.075 m/s each way: 5.2 Hz) where the program falls back to them. The
// spreads hold in both, the series' Moon spun by the IAU rotation model.
TEST(PathHeard, AgreesWithJplDe405) {
    for (const bool jpl : {true, false}) {
        const double dopplerBoundHz = jpl ? 0.1 : 5.2;
        double worstSpread = 0.0;
        double worstDoppler = 0.0;
        for (const HeardCase& c : LoadHeardCases()) {
            const PreciseSky sky(jpl ? WithDe405(c.ut1MinusUtc) : SkyOptions{c.ut1MinusUtc});
            const Station pair[] = {StationAtSite("one", c.one), StationAtSite("two", c.two)};
            const auto contact = ContactSkyAt(pair, FrequencyHz / 1e6, sky, c.moment);
            ASSERT_TRUE(contact) << contact.error().message;
            const PairFigures& p = *contact->pair;
            const std::string where = "moment " + std::to_string(c.moment);
            const struct {
                double got, want;
            } spreads[] = {{p.station1.echoSpreadHz, c.echoSpread1},
                           {p.station2.echoSpreadHz, c.echoSpread2},
                           {p.spread2To1Hz, c.spread2To1},
                           {p.spread1To2Hz, c.spread1To2}},
              dopplers[] = {{p.station1.echoDopplerHz, c.echo1},
                            {p.station2.echoDopplerHz, c.echo2},
                            {p.doppler2To1Hz, c.twoToOne},
                            {p.doppler1To2Hz, c.oneToTwo}};
            for (const auto& s : spreads) {
                EXPECT_NEAR(s.got, s.want, 0.05 * s.want) << where;
                worstSpread = std::max(worstSpread, std::fabs(s.got - s.want) / s.want);
            }
            for (const auto& d : dopplers) {
                EXPECT_NEAR(d.got, d.want, dopplerBoundHz) << where;
                worstDoppler = std::max(worstDoppler, std::fabs(d.got - d.want));
            }
        }
        std::printf(
            "[ heard ] against DE405 at 10368.1 MHz, the sky on %s: spreads worst %.2f %%, Dopplers worst %.3f Hz\n",
            jpl ? "DE405" : "ERFA's series", 100.0 * worstSpread, worstDoppler);
    }
}

// The uncertainty of the Doppler from a station's square, against the largest change found
// by moving the station over a grid of its square (corners included): 0 for places known
// exactly, a few hertz for the list's minute, more for a 6-character locator than for an
// 8-character one; both stations' squares add.
TEST(DopplerUncertainty, TheLargestChangeWithinTheSquares) {
    const PreciseSky sky(SkyOptions{});
    const Moment utc = 45446.9166666667;
    const double mhz = FrequencyHz / 1e6;
    Station exact = StationAtSite("exact", {35.6667, 139.75, 40.0});
    exact.extras.exactPosition = GeoPoint{35.6667, 139.75};
    const Station given = StationAtSite("given", {-33.8667, 151.2, 0.0});  // a place given by position
    auto located = [](const std::string& locator) {
        Station s = StationAtSite(locator, {0.0, 0.0, 0.0});
        s.extras.locator = locator;
        s.position = *LocatorCentre(locator);
        return s;
    };
    Station listed = given;
    listed.listIndex = 3;  // myqth.txt's minute
    const auto uncertainty = [&](const Station& one, const Station& two) {
        const Station pair[] = {one, two};
        const auto contact = ContactSkyAt(pair, mhz, sky, utc);
        EXPECT_TRUE(contact) << contact.error().message;
        return std::pair{contact->pair->doppler2To1UncertaintyHz, contact->pair->doppler1To2UncertaintyHz};
    };
    EXPECT_EQ(uncertainty(exact, given), std::pair(0.0, 0.0));

    const auto six = uncertainty(exact, located("QF56od"));
    const auto eight = uncertainty(exact, located("QF56od42"));
    const auto minute = uncertainty(exact, listed);
    EXPECT_GT(six.first, 2.0);
    EXPECT_LT(six.first, 40.0);
    EXPECT_GT(six.first, 5.0 * eight.first);
    EXPECT_GT(eight.first, 0.0);
    EXPECT_GT(minute.first, eight.first);
    EXPECT_LT(minute.first, six.first);

    // The largest change over a grid of the squares, both stations moving.
    const Station one = located("PM95vq");
    const Station two = located("QF56od");
    const auto reported = uncertainty(one, two);
    const auto bounds1 = *PositionBoundsOf(one);
    const auto bounds2 = *PositionBoundsOf(two);
    const Station centre[] = {one, two};
    const PairFigures base = *ContactSkyAt(centre, mhz, sky, utc)->pair;
    double largest2To1 = 0.0;
    double largest1To2 = 0.0;
    constexpr int Steps = 4;
    auto at = [](const PositionBounds& b, int i, int k) {
        Station s = StationAtSite("moved", {b.southDeg + (b.northDeg - b.southDeg) * i / Steps,
                                            b.westDeg + (b.eastDeg - b.westDeg) * k / Steps, 0.0});
        s.extras.exactPosition = s.position;
        return s;
    };
    for (int i1 = 0; i1 <= Steps; ++i1) {
        for (int k1 = 0; k1 <= Steps; ++k1) {
            for (int i2 = 0; i2 <= Steps; ++i2) {
                for (int k2 = 0; k2 <= Steps; ++k2) {
                    const Station moved[] = {at(bounds1, i1, k1), at(bounds2, i2, k2)};
                    const PairFigures p = *ContactSkyAt(moved, mhz, sky, utc)->pair;
                    largest2To1 = std::max(largest2To1, std::fabs(p.doppler2To1Hz - base.doppler2To1Hz));
                    largest1To2 = std::max(largest1To2, std::fabs(p.doppler1To2Hz - base.doppler1To2Hz));
                }
            }
        }
    }
    EXPECT_NEAR(reported.first, largest2To1, 0.01 * largest2To1);
    EXPECT_NEAR(reported.second, largest1To2, 0.01 * largest1To2);
    EXPECT_GT(reported.first, six.first) << "both squares add";
}

}  // namespace
