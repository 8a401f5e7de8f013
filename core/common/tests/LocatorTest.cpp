#include <gtest/gtest.h>

#include <string>

#include "Locator.h"

using namespace velnori;

namespace {

struct CentreCase {
    const char* locator;
    double latitude, longitude;  // degrees
    const char* written;         // as LocatorOf writes the square back
};

// Centres worked by hand from the grid's steps (field 20° x 10°, square 2° x 1°, subsquare
// 5' x 2.5', extended square 30" x 15"); FN31pr is the square of the ARRL's headquarters in
// Newington, Connecticut, published as 41.7292 N, 72.7083 W.
const CentreCase Centres[] = {
    {"FN31pr", 41.0 + 43.75 / 60.0, -(72.0 + 42.5 / 60.0), "FN31pr"},
    {"JO65MR", 55.0 + 43.75 / 60.0, 13.0 + 2.5 / 60.0, "JO65mr"},
    {"jo65mr", 55.0 + 43.75 / 60.0, 13.0 + 2.5 / 60.0, "JO65mr"},
    {"QF56od", -(33.0 + 51.25 / 60.0), 151.0 + 12.5 / 60.0, "QF56od"},
    {"GG66", -23.5, -47.0, "GG66"},
    {"JO65MR42", 55.0 + 43.125 / 60.0, 13.0 + 2.25 / 60.0, "JO65mr42"},
    {"AA00aa", -90.0 + 1.25 / 60.0, -180.0 + 2.5 / 60.0, "AA00aa"},
    {"RR99xx", 90.0 - 1.25 / 60.0, 180.0 - 2.5 / 60.0, "RR99xx"},
};

TEST(Locator, TheCentreOfTheSquareOnEachHemisphere) {
    for (const CentreCase& c : Centres) {
        SCOPED_TRACE(c.locator);
        const auto centre = LocatorCentre(c.locator);
        ASSERT_TRUE(centre) << centre.error();
        EXPECT_NEAR(centre->latitudeDeg, c.latitude, 1e-9);
        EXPECT_NEAR(centre->longitudeDeg, c.longitude, 1e-9);
        const int characters = static_cast<int>(std::string(c.locator).size());
        EXPECT_EQ(LocatorOf(*centre, characters), c.written);
    }
}

TEST(Locator, APlaceGivesTheSquareThatHoldsIt) {
    // Sydney Observatory, 33 deg 51' 35" S, 151 deg 12' 17" E.
    EXPECT_EQ(LocatorOf({-(33 + 51 / 60.0 + 35 / 3600.0), 151 + 12 / 60.0 + 17 / 3600.0}), "QF56od");
    EXPECT_EQ(LocatorOf({-(33 + 51 / 60.0 + 35 / 3600.0), 151 + 12 / 60.0 + 17 / 3600.0}, 4), "QF56");
    EXPECT_EQ(LocatorOf({90.0, 180.0}), "AR09ax") << "the north pole and the date line stay on the grid";
    EXPECT_EQ(LocatorOf({0.0, -0.0}), "JJ00aa");
}

TEST(Locator, MalformedLocatorsAreRefusedSayingTheForm) {
    for (const char* bad : {"", "JO6", "JO65M", "JO65MR4", "JO65MR421", "JS65", "SO65", "JO6A", "JOX5", "JO65MY",
                            "JO65YR", "JO65MR4X", "J065", " JO65"}) {
        SCOPED_TRACE(bad);
        const auto centre = LocatorCentre(bad);
        ASSERT_FALSE(centre);
        EXPECT_NE(centre.error().find("4, 6 or 8 characters"), std::string::npos) << centre.error();
        EXPECT_NE(centre.error().find("JO65MR"), std::string::npos);
    }
}

}  // namespace
