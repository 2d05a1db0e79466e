#include "engine/device/Screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScreenTest, SafeAreaStaysOnTheScreenAndFollowsItsSize) {
    Screen screen;
    EXPECT_EQ(screen.safeArea(), (Rect{0, 0, 540, 960}));

    screen.SetSize(1080, 2400);
    EXPECT_EQ(screen.safeArea(), (Rect{0, 0, 1080, 2400}));
    screen.SetSafeArea({0, 102, 1080, 2211});
    EXPECT_EQ(screen.safeArea(), (Rect{0, 102, 1080, 2211}));
    screen.SetSafeArea({-20, 2300, 1200, 300});
    EXPECT_EQ(screen.safeArea(), (Rect{0, 2300, 1080, 100}));

    // A new size drops the old insets; a minimised window's zero size is not taken.
    screen.SetSize(2400, 1080);
    EXPECT_EQ(screen.safeArea(), (Rect{0, 0, 2400, 1080}));
    screen.SetSize(0, 0);
    EXPECT_EQ(screen.width(), 2400);
    EXPECT_EQ(screen.height(), 1080);

    screen.SetDpiScale(3);
    screen.SetDpiScale(0);
    EXPECT_EQ(screen.dpiScale(), 3.0f);
}

}  // namespace
}  // namespace engine
