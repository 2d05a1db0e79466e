#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Button.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The reward pop-up: shows what reward number `id` gives and closes itself with an animation when the
// player collects it.
class NewWeaponCanvas final : public engine::Component {
  public:
    static constexpr const char* DAMAGE_PREFIX = "Damage + ";
    static constexpr const char* SPEED_PREFIX = "Speed + ";
    static constexpr std::int32_t DAMAGE_PER_REWARD = 2;
    static constexpr std::int32_t SPEED_PER_REWARD = 3;
    // The animator states of the pop-up showing up (its default, played whenever it is shown) and going
    // away.
    static constexpr const char* OPEN_STATE = "canvas_new_weapon_open";
    static constexpr const char* CLOSE_STATE = "canvas_new_weapon_close";
    // On the game clock: the close animation plays out before the pop-up goes.
    static constexpr double HIDE_DELAY = 1.0;

    engine::Ref<engine::Animator> canvasAnimator;
    engine::Ref<engine::Text> damageText;
    engine::Ref<engine::Text> speedText;
    // The reward's title and description as the scene gives them; the game does not change them.
    engine::Ref<engine::Text> characterName;
    engine::Ref<engine::Text> characterDescription;
    std::vector<std::string> characterNames;
    std::vector<std::string> characterDescriptions;
    // Its clicks call CollectButtonClick.
    engine::Ref<engine::Button> collectButton;

    // "Damage + " 2 x id and "Speed + " 3 x id, ready to be collected.
    void Initialize(std::int32_t id);
    // Plays the close animation and hides the pop-up a second later.
    void CollectButtonClick();
    void InvokeHide();

    static std::string DamageLabel(std::int32_t id);
    static std::string SpeedLabel(std::int32_t id);

  private:
    void SetCollectable(bool collectable);
};
