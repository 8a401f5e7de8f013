/*
 * Works out where a window goes on a desktop of one or more screens. A window that fits wholly in
 * a screen is left alone; otherwise the screens are ranked by shared area, then by distance, and
 * the window is pushed inside the winner with its size unchanged.
 */
#include "WindowPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velnori {
namespace {

// Squared distance between the rectangles (0 when they overlap).
std::int64_t Distance2(const ScreenRect& a, const ScreenRect& b) {
    const std::int64_t dx = std::max({0, b.left - a.right(), a.left - b.right()});
    const std::int64_t dy = std::max({0, b.top - a.bottom(), a.top - b.bottom()});
    return dx * dx + dy * dy;
}

std::int64_t Overlap(const ScreenRect& a, const ScreenRect& b) {
    // Held in 64 bits so that the product of two int lengths cannot overflow. Rectangles that
    // merely touch give 0.
    const std::int64_t w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const std::int64_t h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

ScreenRect CentredOn(const ScreenRect& screen, int outerWidth, int outerHeight) {
    return {screen.left + (screen.width - outerWidth) / 2, screen.top + (screen.height - outerHeight) / 2, outerWidth,
            outerHeight};
}

ScreenRect OntoNearestScreen(const ScreenRect& window, const std::vector<ScreenRect>& screens) {
    if (screens.empty()) return window;
    for (const ScreenRect& s : screens) {
        if (s.Contains(window)) return window;
    }
    // The screen that holds most of the window, or else the nearest one.
    const ScreenRect* best = &screens.front();
    // Below any real overlap, so the first screen is taken even when it shares nothing with the
    // window.
    std::int64_t bestOverlap = -1;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (const ScreenRect& s : screens) {
        const std::int64_t o = Overlap(window, s);
        const std::int64_t d = Distance2(window, s);
        if (o > bestOverlap || (o == bestOverlap && d < bestDistance)) {
            best = &s;
            bestOverlap = o;
            bestDistance = d;
        }
    }
    ScreenRect moved = window;
    // On a screen from 0 to 1920, a window 400 wide at 1800 moves to 1520. One 2000 wide gets -80
    // from the inner min, and the outer max brings it back to 0.
    moved.left = std::max(best->left, std::min(window.left, best->right() - window.width));
    moved.top = std::max(best->top, std::min(window.top, best->bottom() - window.height));
    return moved;
}

}  // namespace velnori
