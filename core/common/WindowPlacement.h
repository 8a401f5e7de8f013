#pragma once

#include <vector>

namespace velnori {

// A rectangle on the desktop in pixels: left, top, width, height.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool Contains(const ScreenRect& r) const {
        return r.left >= left && r.top >= top && r.right() <= right() && r.bottom() <= bottom();
    }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The left and top edge that centre a window of the given outer size on the screen:
// (screen width - window width) / 2 and (screen height - window height) / 2 from the
// screen's corner.
ScreenRect CentredOn(const ScreenRect& screen, int outerWidth, int outerHeight);

// The window where it was asked to be when it lies wholly within one of the screens;
// otherwise moved by the least amount onto the screen nearest to it, so that all of it
// shows (its top-left corner first, should it be larger than the screen). With no screen
// known the window stays where it was asked to be.
ScreenRect OntoNearestScreen(const ScreenRect& window, const std::vector<ScreenRect>& screens);

}  // namespace velnori
