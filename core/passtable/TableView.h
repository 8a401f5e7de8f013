#pragma once

#include <array>
#include <optional>

#include "Moment.h"

namespace velnori {

// How the main window shows its table: at which size, and whether the view follows the
// present row.

// The sizes the table's rows and headers can be shown at, in percent of their designed
// size (Courier New 8.25 points for the rows), smallest first. View -> Larger and Smaller
// step through them; velnori.ini keeps the one chosen.
inline constexpr std::array<int, 10> TableScalesPercent = {80, 90, 100, 115, 130, 150, 175, 200, 250, 300};
inline constexpr int DesignTableScalePercent = 100;

// The size of the list nearest to a percentage (the smaller of two as near); anything
// below the smallest gives the smallest, anything above the largest the largest.
int NearestTableScale(int percent);
// The next size up or down from the one nearest to `percent`; the largest and the smallest
// stay where they are.
int LargerTableScale(int percent);
int SmallerTableScale(int percent);

// The main window's client area as designed, and the places of the table's group heading
// (Label3), column header (Label2) and list (List1) in it, in twips.
inline constexpr double DesignClientWidthTwips = 9285;
inline constexpr double DesignClientHeightTwips = 5295;

struct TwipsBox {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// What the machine's fonts need at the designed sizes, in twips: the group heading's text
// and a line of each heading with its frame.
struct TableMeasures {
    double groupTextWidth = 0.0;
    double groupLine = 0.0;
    double headerLine = 0.0;
};

struct TableLayout {
    TwipsBox groupHeading;    // Label3
    TwipsBox columnHeader;    // Label2
    TwipsBox list;            // List1
    double groupScale = 1.0;  // the factor on the group heading's designed font size
    double scale = 1.0;       // on the column header's and the rows'
};

// The table's part of the main window in a client area of the given size (twips, at least
// the design's) at a size of the table (percent, one of TableScalesPercent). The column
// header and the rows grow by the size, so the header stays over its columns; the group
// heading grows with them as far as its text fits its designed width. Each heading is at
// least its designed height and a line of its font, and stands 15 twips above the next;
// the list reaches to 15 twips from the right and the bottom, taking what room the window
// has. At 100 percent in the designed client area with fonts that fit, the design's places.
TableLayout MainTableLayout(double clientWidth, double clientHeight, int scalePercent, const TableMeasures& measures);

// The client area's width (twips) at which a list whose rows need `rowWidth` twips (the
// row's text with the list's frame and scroll bar) shows them whole: the design's at least.
double ClientWidthForRows(double rowWidth);

// Whether the view may move to the present row: not while the user reads elsewhere. A
// scroll by the user (wheel, scroll bar, keys) keeps the view where the user put it for
// FollowQuietSeconds; after that the view follows the present row again when it moves.
inline constexpr double FollowQuietSeconds = 60.0;

class PresentRowFollow {
public:
    // The user moved the view at this moment (UTC, days).
    void UserScrolled(Moment utc) { lastUserScroll_ = utc; }
    // True when the user has not moved the view in the FollowQuietSeconds before `utc`. A
    // scroll that lies after `utc` (the computer's clock was set back) does not hold the
    // view.
    bool MayFollow(Moment utc) const;
    // A new table: what the user did with the old one counts no more.
    void Forget() { lastUserScroll_.reset(); }

private:
    std::optional<Moment> lastUserScroll_;
};

}  // namespace velnori
