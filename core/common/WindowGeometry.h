#pragma once

namespace velnori {

// A window's place and size on the screen, in pixels, as the window system last gave it.
struct WindowGeometry {
    bool known = false;  // false until the window was once placed by the user
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

}  // namespace velnori
