#pragma once

#include <cmath>

namespace velnori {

// Window positions and sizes are kept in twips, 1/1440 inch: 15 twips make one pixel at
// 96 dots per inch.
inline constexpr double TwipsPerInch = 1440.0;

// Twips as pixels at the given logical dots per inch, rounded to the nearest pixel.
inline int TwipsToPixels(double twips, double dotsPerInch) {
    return static_cast<int>(std::lround(twips * dotsPerInch / TwipsPerInch));
}

// Pixels as twips at the given logical dots per inch.
inline double PixelsToTwips(double pixels, double dotsPerInch) { return pixels * TwipsPerInch / dotsPerInch; }

}  // namespace velnori
