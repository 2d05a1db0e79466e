#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Plays a layer's merge and upgrade animations on its animator.
class StackLayerAnimatorController final : public engine::Component {
  public:
    static constexpr std::string_view MERGE_STATE = "CakeFull_Merge";
    // The first letter is the Cyrillic capital Es (U+0421), as the animation asset spells it: a Latin "C"
    // does not match.
    static constexpr std::string_view UPGRADE_STATE =
        "\xD0\xA1"
        "akeFull_Upgrade";

    engine::Ref<engine::Animator> stackLayerAnimator;

    // Each plays its state from the start; without an animator nothing happens.
    void PlayMergeAnimation();
    void PlayUpgradeAnimation();
};
