#include <gtest/gtest.h>

#include "Twips.h"
#include "WindowPlacement.h"

using namespace velnori;

namespace {

TEST(Twips, FifteenTwipsAPixelAt96Dpi) {
    EXPECT_EQ(TwipsToPixels(9285, 96), 619);
    EXPECT_EQ(TwipsToPixels(15, 96), 1);
    EXPECT_EQ(TwipsToPixels(4980, 96), 332);
    EXPECT_EQ(TwipsToPixels(9285, 192), 1238);
    EXPECT_DOUBLE_EQ(PixelsToTwips(332, 96), 4980);
}

TEST(WindowPlacement, Centred) {
    const ScreenRect screen{0, 0, 1920, 1080};
    EXPECT_EQ(CentredOn(screen, 620, 400), (ScreenRect{650, 340, 620, 400}));
    EXPECT_EQ(CentredOn(ScreenRect{1920, 0, 1280, 1024}, 280, 200), (ScreenRect{2420, 412, 280, 200}));
}

TEST(WindowPlacement, OntoTheNearestScreen) {
    const std::vector<ScreenRect> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const ScreenRect inside{100, 100, 620, 400};
    EXPECT_EQ(OntoNearestScreen(inside, two), inside);
    const ScreenRect second{2000, 100, 620, 400};
    EXPECT_EQ(OntoNearestScreen(second, two), second);
    // Partly off the right edge of the right screen: pulled back in.
    EXPECT_EQ(OntoNearestScreen(ScreenRect{3000, 100, 620, 400}, two), (ScreenRect{2580, 100, 620, 400}));
    // Wholly off, far to the left and above: onto the first screen's corner.
    EXPECT_EQ(OntoNearestScreen(ScreenRect{-5000, -300, 620, 400}, two), (ScreenRect{0, 0, 620, 400}));
    // Below the shorter screen: up onto it.
    EXPECT_EQ(OntoNearestScreen(ScreenRect{2500, 900, 620, 400}, two), (ScreenRect{2500, 624, 620, 400}));
    // Straddling both screens: onto the one that holds most of it.
    EXPECT_EQ(OntoNearestScreen(ScreenRect{1800, 100, 620, 400}, two), (ScreenRect{1920, 100, 620, 400}));
    EXPECT_EQ(OntoNearestScreen(inside, {}), inside);
}

}  // namespace
