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

// What the program remembers beside "env.txt" (whose 18 lines stay as they are): the
// choices and places that the newer windows and tools need. "velnori.ini" holds them; the
// window layer reads and writes it and hands these plain values down.
struct Preferences {
    WindowGeometry chartWindow;  // the pass chart
};

}  // namespace velnori
