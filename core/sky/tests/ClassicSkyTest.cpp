#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Calendar.h"
#include "ClassicSky.h"
#include "NumberPattern.h"

using namespace velnori;

namespace {

// The classic values at each row's moment, written as the table writes them, are the rows
// of the golden table (testdata/golden, written by make_golden.py from the formulas apart
// from the C++ code): the Sun and the Moon at Home, the range from Home, the Moon at Remote.
TEST(ClassicSkyAt, GivesTheGoldenTablesPlaces) {
    std::ifstream in(std::string(VELNORI_TEST_DATA) + "/golden/home-remote-20240602-0700.txt");
    ASSERT_TRUE(in) << "golden file missing";
    const double home[] = {35.0 + 40.0 / 60.0, 139.75};
    const double remote[] = {-(33.0 + 52.0 / 60.0), 151.2};
    const Moment start = *MomentOfDate(2024, 6, 1) + 22.0 / 24.0;
    int row = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line.substr(26));  // after the local and UTC texts
        std::string sunAz, sunEl, moon1Az, moon1El, moon2Az, moon2El, range;
        fields >> sunAz >> sunEl >> moon1Az >> moon1El >> moon2Az >> moon2El >> range;
        // 25 seconds into the minute: the formulas take the hour and the minute only.
        const Moment utc = start + row * 10.0 / MinutesPerDay + 25.0 / SecondsPerDay;
        const ClassicSkyAtSite one = ClassicSkyAt(home[0], home[1], utc);
        const ClassicSkyAtSite two = ClassicSkyAt(remote[0], remote[1], utc);
        EXPECT_EQ(FormatFixed(one.sunAzimuthDeg, 1), sunAz) << "row " << row;
        EXPECT_EQ(FormatFixed(one.sunElevationDeg, 1), sunEl) << "row " << row;
        EXPECT_EQ(FormatFixed(one.moonAzimuthDeg, 1), moon1Az) << "row " << row;
        EXPECT_EQ(FormatFixed(one.moonElevationDeg, 1), moon1El) << "row " << row;
        EXPECT_EQ(FormatFixed(two.moonAzimuthDeg, 1), moon2Az) << "row " << row;
        EXPECT_EQ(FormatFixed(two.moonElevationDeg, 1), moon2El) << "row " << row;
        EXPECT_EQ(FormatFixed(one.moonRangeKm, 0), range) << "row " << row;
        ++row;
    }
    EXPECT_EQ(row, 144);
}

}  // namespace
