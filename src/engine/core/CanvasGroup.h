#pragma once

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

// Settings for a whole branch of UI elements: its alpha multiplies the colours of everything drawn below
// it (and the alphas of the groups above it, unless it ignores them); with `interactable` off the buttons
// and sliders below it are disabled; with `blocksRaycasts` off fingers go through everything below it.
class CanvasGroup final : public Component {
  public:
    CanvasGroup() = default;

    float alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // Whether the groups above this one stop counting from here down.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
