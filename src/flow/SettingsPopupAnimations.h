#pragma once

#include <string>

namespace engine {
class Animator;
}

// The settings pop-up's two animation states: the panel pops in, swelling a little past its size as the
// pop-up fades in, and shrinks away as it fades out. The fade is the alpha of the CanvasGroup on the
// animator's own object.
class SettingsPopupAnimations final {
  public:
    SettingsPopupAnimations() = delete;

    static constexpr double APPEAR_SECONDS = 0.32;
    static constexpr double DISAPPEAR_SECONDS = 0.25;

    // `panelPath` is the panel's path below the animator's object ("SafeArea/Panel").
    static void AddStates(engine::Animator& animator, const std::string& panelPath);
};
