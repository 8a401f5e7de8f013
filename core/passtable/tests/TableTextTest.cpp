#include <gtest/gtest.h>

#include <string>

#include "Fixtures.h"
#include "TableText.h"

using namespace velnori;

namespace {

// Each heading stands within the characters of its column in the 85-character rows.
TEST(TableText, TheHeaderLinesUpWithTheColumns) {
    const PassTable table = ExampleTable("2024/06/02", "07:00");
    const PassRow& row = table.rows[0];
    ASSERT_EQ(row.text.size(), 85u);
    EXPECT_EQ(TableColumnLine.size(), 85u);
    EXPECT_EQ(TableGroupLine.size(), 85u);
    const struct {
        Column column;
        const char* heading;
    } headings[] = {{Column::Local, "DATE Local"}, {Column::Utc, "DATE UTC"},      {Column::SunAzimuth, "AZ"},
                    {Column::SunElevation, "EL"},  {Column::Moon1Azimuth, "AZ"},   {Column::Moon1Elevation, "EL"},
                    {Column::Moon2Azimuth, "AZ"},  {Column::Moon2Elevation, "EL"}, {Column::Range, "RANG"},
                    {Column::Flux, "FLUX"},        {Column::Doppler, "DOP"}};
    for (const auto& h : headings) {
        const auto c = static_cast<std::size_t>(h.column);
        const std::string_view field = TableColumnLine.substr(row.starts[c], row.starts[c + 1] - row.starts[c]);
        EXPECT_NE(field.find(h.heading), std::string_view::npos) << h.heading << " in \"" << field << "\"";
    }
    // "-- Solar --" over the Sun's two columns, "Lunar" over what follows.
    const std::size_t sun = row.starts[static_cast<std::size_t>(Column::SunAzimuth)];
    const std::size_t moon = row.starts[static_cast<std::size_t>(Column::Moon1Azimuth)];
    EXPECT_NE(TableGroupLine.substr(sun, moon - sun).find("-- Solar --"), std::string_view::npos);
    EXPECT_NE(TableGroupLine.substr(moon).find("Lunar"), std::string_view::npos);
    EXPECT_EQ(TableGroupLine.substr(0, sun).find_first_not_of(' '), std::string_view::npos);
}

// The CSV's moments carry the year and the local offset, which the row texts do not; the
// stations stand in their own columns, so the same one twice needs no telling apart.
TEST(TableText, TheCsvCarriesTheYearTheOffsetAndTheStations) {
    const PassTable table = ExampleTable("2024/12/31", "23:00");
    const std::string csv = TableCsv(table, "Home", "Home");
    const std::string header = csv.substr(0, csv.find('\n'));
    EXPECT_EQ(header,
              "utc,local,station1_name,station2_name,station1_sun_azimuth_deg,station1_sun_elevation_deg,"
              "station1_moon_azimuth_deg,station1_moon_elevation_deg,station2_moon_azimuth_deg,"
              "station2_moon_elevation_deg,station1_moon_range_km,station1_moon_flux_ratio,"
              "station1_moon_echo_doppler_khz,both_see_moon");
    // The first row is still the old year locally, the last lies in the new one.
    const std::size_t secondLine = csv.find('\n') + 1;
    EXPECT_EQ(csv.substr(secondLine, 57), "2024-12-31T14:00:00Z,2024-12-31T23:00:00+09:00,Home,Home,");
    const std::size_t lastLine = csv.rfind('\n', csv.size() - 2) + 1;
    EXPECT_EQ(csv.substr(lastLine, 57), "2025-01-01T13:50:00Z,2025-01-01T22:50:00+09:00,Home,Home,");
}

}  // namespace
