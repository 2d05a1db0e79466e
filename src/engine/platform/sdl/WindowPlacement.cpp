/*
 * Reads and writes the window's last place, size and fullscreen state as integers under fixed
 * preference keys.
 */
#include "engine/platform/sdl/WindowPlacement.h"

#include "engine/store/PreferenceStore.h"

namespace engine {

std::optional<WindowPlacement> WindowPlacement::Load(const PreferenceStore& preferences) {
    // All four numbers must be there, so a partly stored placement counts as none; a missing
    // fullscreen key just means windowed.
    for (const char* key : {X_KEY, Y_KEY, WIDTH_KEY, HEIGHT_KEY}) {
        if (!preferences.HasKey(key)) {
            return std::nullopt;
        }
    }
    WindowPlacement placement;
    placement.position = {preferences.GetInt(X_KEY), preferences.GetInt(Y_KEY)};
    placement.size = {preferences.GetInt(WIDTH_KEY), preferences.GetInt(HEIGHT_KEY)};
    placement.fullscreen = preferences.GetInt(FULLSCREEN_KEY, 0) != 0;
    // Only the size is checked, as a position may rightly be negative on a display left of or
    // above the main one.
    if (placement.size.x < 1 || placement.size.y < 1) {
        return std::nullopt;
    }
    return placement;
}

void WindowPlacement::Store(PreferenceStore& preferences) const {
    preferences.SetInt(X_KEY, position.x);
    preferences.SetInt(Y_KEY, position.y);
    preferences.SetInt(WIDTH_KEY, size.x);
    preferences.SetInt(HEIGHT_KEY, size.y);
    preferences.SetInt(FULLSCREEN_KEY, fullscreen ? 1 : 0);
}

}  // namespace engine
