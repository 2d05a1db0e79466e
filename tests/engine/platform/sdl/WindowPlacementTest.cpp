/*
 * Checks that a window placement survives a trip through the preference store, that one without a
 * usable size loads as nothing, and that a place fits only when the whole window lies on a
 * display. The first test needs only a temporary folder, the second a running SDL video subsystem.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/WindowPlacement.h"
#include "engine/store/PreferenceStore.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

TEST(WindowPlacementTest, WhatIsStoredComesBackAndAnIncompletePlacementIsNone) {
    testing::TempFolder folder;
    Log log;
    PreferenceStore preferences(folder.path(), log);
    EXPECT_FALSE(WindowPlacement::Load(preferences)) << "nothing stored yet";

    // The negative x is deliberate: a display left of the main one has such coordinates, so the
    // sign must survive storing.
    const WindowPlacement stored{{-1200, 40}, {600, 1000}, true};
    stored.Store(preferences);
    const std::optional<WindowPlacement> loaded = WindowPlacement::Load(preferences);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->position, stored.position);
    EXPECT_EQ(loaded->size, stored.size);
    EXPECT_TRUE(loaded->fullscreen);

    preferences.SetInt(WindowPlacement::WIDTH_KEY, 0);
    EXPECT_FALSE(WindowPlacement::Load(preferences)) << "a window needs a size";
    // A width of zero and a missing width are separate cases, and both must load as no placement.
    preferences.DeleteKey(WindowPlacement::WIDTH_KEY);
    EXPECT_FALSE(WindowPlacement::Load(preferences));
}

// On SDL's offscreen driver, whose one display stands at the origin.
TEST(WindowPlacementTest, APlaceFitsOnlyWhenTheWholeWindowLiesOnADisplay) {
    // SDL picks its video driver while the subsystem starts, so the hint has to be set first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SdlWindow::OFFSCREEN_DRIVER);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
    const glm::ivec2 origin(display.x, display.y);
    const glm::ivec2 whole(display.w, display.h);

    EXPECT_TRUE(SdlWindow::FitsADisplay(origin, whole));
    EXPECT_TRUE(SdlWindow::FitsADisplay(origin + 10, whole / 2));
    EXPECT_FALSE(SdlWindow::FitsADisplay(origin + glm::ivec2(1, 0), whole)) << "one point over the edge";
    EXPECT_FALSE(SdlWindow::FitsADisplay(origin - glm::ivec2(0, 1), whole / 2)) << "above the top";
    EXPECT_FALSE(SdlWindow::FitsADisplay(origin + whole, {100, 100})) << "on a display that has gone";
    // Stops video and clears the hint, so that later tests in the same program choose their own
    // driver.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace
}  // namespace engine
