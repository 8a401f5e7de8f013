/*
 * Decides whether a row's two Moon elevations reach the stations' minimums and words the row's
 * tooltip from that. The comparison uses the shown values in RowValues, so tooltip and table text
 * agree.
 */
#include "LimitMarks.h"

#include "NumberPattern.h"

namespace velnori {
namespace {

std::string Degrees(double value) {
    std::string text = FormatFixed(value, 1);
    // A whole number loses its decimal: 5.0 becomes "5" while 7.5 stays "7.5".
    if (text.size() > 2 && text.substr(text.size() - 2) == ".0") text.resize(text.size() - 2);
    // The two bytes are the degree sign in UTF-8.
    return text + "\xC2\xB0";
}

}  // namespace

bool AboveBothLimits(const PassRow& row, double minimumElevation1Deg, double minimumElevation2Deg) {
    return row.values.moon1ElevationDeg >= minimumElevation1Deg && row.values.moon2ElevationDeg >= minimumElevation2Deg;
}

std::string RowLimitsText(const PassRow& row, const std::string& station1, double minimumElevation1Deg,
                          const std::string& station2, double minimumElevation2Deg) {
    std::string text =
        std::string(row.Field(Column::Local)) + " local, " + std::string(row.Field(Column::Utc)) + " UTC";
    const std::string limits = "(" + station1 + " " + Degrees(minimumElevation1Deg) + ", " + station2 + " " +
                               Degrees(minimumElevation2Deg) + ")";
    if (AboveBothLimits(row, minimumElevation1Deg, minimumElevation2Deg)) {
        text += "\nBoth stations see the Moon above their own limits " + limits + ".";
    } else if (row.marked) {
        // The row is marked but failed the test above, so these flags find which station falls
        // short. A row neither marked nor above both limits keeps its time line alone.
        const bool first = row.values.moon1ElevationDeg < minimumElevation1Deg;
        const bool second = row.values.moon2ElevationDeg < minimumElevation2Deg;
        text += "\nThe Moon is up at both stations, but below the limit of " +
                (first && second ? station1 + " and " + station2
                 : first         ? station1
                                 : station2) +
                " " + limits + ".";
    }
    return text;
}

}  // namespace velnori
