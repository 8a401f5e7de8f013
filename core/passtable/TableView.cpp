/*
 * Steps the table's size through a fixed list, lays out the headings and the list for a size, and
 * decides whether the view may follow the present row. A percentage is first snapped to the list,
 * so one that is not in it still has a next size up and down. The layout runs from top to bottom,
 * each box placed from the one above it.
 */
#include "TableView.h"

#include <algorithm>
#include <cstdlib>

namespace velnori {

// The strict comparison keeps the earlier, smaller size on a tie: 95 is 5 away from both 90 and
// 100 and gives 90.
int NearestTableScale(int percent) {
    int best = TableScalesPercent.front();
    for (int scale : TableScalesPercent) {
        if (std::abs(scale - percent) < std::abs(best - percent)) best = scale;
    }
    return best;
}

int LargerTableScale(int percent) {
    const int now = NearestTableScale(percent);
    // The first size above the snapped one: 104 snaps to 100 and gives 115.
    const auto next = std::upper_bound(TableScalesPercent.begin(), TableScalesPercent.end(), now);
    return next == TableScalesPercent.end() ? now : *next;
}

int SmallerTableScale(int percent) {
    const int now = NearestTableScale(percent);
    const auto at = std::lower_bound(TableScalesPercent.begin(), TableScalesPercent.end(), now);
    return at == TableScalesPercent.begin() ? now : *(at - 1);
}

namespace {

// The design's places, twips.
constexpr TwipsBox DesignGroupHeading{15, 405, 7455, 360};
constexpr TwipsBox DesignColumnHeader{10, 780, 9260, 255};
constexpr double Gap = 15;  // between the headings and the list, and at the right and bottom edges

}  // namespace

TableLayout MainTableLayout(double clientWidth, double clientHeight, int scalePercent, const TableMeasures& measures) {
    TableLayout t;
    t.scale = NearestTableScale(scalePercent) / 100.0;
    t.groupScale = t.scale;
    // Without a measured text the heading takes the full scale. A text 4970 twips wide fits 7455 /
    // 4970 = 1.5 times, so at 200 percent the heading stops at 1.5.
    if (measures.groupTextWidth > 0.0) {
        t.groupScale = std::min(t.scale, std::max(1.0, DesignGroupHeading.width / measures.groupTextWidth));
    }
    const double width = std::max(clientWidth, DesignClientWidthTwips);
    const double height = std::max(clientHeight, DesignClientHeightTwips);
    t.groupHeading = DesignGroupHeading;
    t.groupHeading.height = std::max(DesignGroupHeading.height, measures.groupLine) * t.groupScale;
    t.columnHeader.left = DesignColumnHeader.left;
    // At 100 percent with fonts that fit this is 405 + 360 + 15 = 780, the designed top.
    t.columnHeader.top = t.groupHeading.top + t.groupHeading.height + Gap;
    t.columnHeader.width = width - DesignColumnHeader.left - Gap;
    t.columnHeader.height = std::max(DesignColumnHeader.height, measures.headerLine) * t.scale;
    t.list.left = DesignColumnHeader.left;
    t.list.top = t.columnHeader.top + t.columnHeader.height + Gap;
    t.list.width = t.columnHeader.width;
    t.list.height = std::max(0.0, height - t.list.top - Gap);
    return t;
}

double ClientWidthForRows(double rowWidth) {
    // Undoes the list width of MainTableLayout, which takes the left edge and the gap off the
    // client width.
    return std::max(DesignClientWidthTwips, DesignColumnHeader.left + rowWidth + Gap);
}

bool PresentRowFollow::MayFollow(Moment utc) const {
    if (!lastUserScroll_) return true;
    // In seconds, to the millisecond: moments a minute apart differ by a minute.
    const double since = (utc - *lastUserScroll_) * SecondsPerDay;
    return since < 0.0 || since >= FollowQuietSeconds - 1e-3;
}

}  // namespace velnori
