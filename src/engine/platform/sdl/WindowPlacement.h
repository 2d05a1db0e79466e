#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace engine {

class PreferenceStore;

// Where the player last left the window: its place and size in screen points while windowed, and whether it
// was fullscreen. Kept in the preference store so that the next run opens where this one closed.
struct WindowPlacement {
    static constexpr const char* X_KEY = "window_x";
    static constexpr const char* Y_KEY = "window_y";
    static constexpr const char* WIDTH_KEY = "window_width";
    static constexpr const char* HEIGHT_KEY = "window_height";
    static constexpr const char* FULLSCREEN_KEY = "window_fullscreen";

    glm::ivec2 position{0};
    glm::ivec2 size{0};
    bool fullscreen = false;

    // The stored placement; none until one was stored, or when a size in it is not positive.
    static std::optional<WindowPlacement> Load(const PreferenceStore& preferences);
    void Store(PreferenceStore& preferences) const;
};

}  // namespace engine
