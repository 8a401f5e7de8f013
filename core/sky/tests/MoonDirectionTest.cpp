#include <gtest/gtest.h>

#include <erfa.h>

#include <cmath>

#include "MoonDirection.h"
#include "ReferenceCases.h"
#include "SkyModel.h"

using namespace velnori;

namespace {

constexpr double DegPerRad = 180.0 / 3.14159265358979323846;

// The Moon's direction against the stars, taken to the true equator of each reference
// moment by ERFA's IAU 2006/2000A precession and nutation (eraPnm06a; TT taken as UTC,
// a minute that moves the pole by far less than a milliarcsecond), has the topocentric
// declination JPL's DE405 gives there (testdata/sky/reference.csv, through Skyfield),
// within 0.01 degree: what the direction leaves out, light time and the station's
// aberration, is at most 0.006 degree.
TEST(MoonDirection, IsTheTopocentricPlaceAgainstTheStars) {
    Spread declination;
    for (const ReferenceCase& c : LoadReferenceCases()) {
        const auto sky = GeocentricAt(c.moment, SkyOptions{c.ut1MinusUtc});
        const auto site = PrepareSite({c.latitude, c.longitude, c.heightM});
        ASSERT_TRUE(sky && site);
        const Vector3 d = MoonDirectionFrom(*sky, *site);
        EXPECT_NEAR(std::hypot(d[0], d[1], d[2]), 1.0, 1e-12);
        double toDate[3][3];
        eraPnm06a(2415018.5, c.moment, toDate);
        double z = 0.0;
        for (int i = 0; i < 3; ++i) z += toDate[2][i] * d[i];
        const double difference = std::fabs(std::asin(z) * DegPerRad - c.moonDec);
        declination.Add(difference);
        EXPECT_LT(difference, 0.01) << "at " << c.moment << ", " << c.latitude << " " << c.longitude;
    }
    std::printf("%s", declination.Summary("declination of date", "deg").c_str());
}

}  // namespace
