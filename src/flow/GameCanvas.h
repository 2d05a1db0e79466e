#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Singleton.h"

class LevelTextView;
class ScoreTextView;
class StepTextView;

// The in-play screen: the level label, the move counter and the replay button.
class GameCanvas final : public Kestrel::Pattern::Singleton<GameCanvas> {
  public:
    static constexpr const char* LEVEL_PREFIX = "Level ";
    // What the label shows for the first level instead of its number.
    static constexpr const char* FIRST_LEVEL_LABEL = "tutorial";
    static constexpr const char* STEPS_PREFIX = "MOVES ";

    // Not shown: the game keeps no score.
    engine::Ref<ScoreTextView> scoreTextView;
    engine::Ref<LevelTextView> levelTextView;
    // The label and the counter together.
    engine::Ref<engine::GameObject> levelTextGroup;
    engine::Ref<StepTextView> stepTextView;
    engine::Ref<engine::GameObject> replayButton;

    // "Level " and the number; "tutorial" for level 1.
    void SetLevelText(std::int32_t levelNumber);
    // "MOVES " and the number, never below 0.
    void SetStepText(std::int32_t getStepAmount);
    // Hides the label, the replay button and the counter, in this order.
    void EnableLobbyItems();
    // Shows them again.
    void EnableGameplayItems();

    static std::string LevelLabel(std::int32_t levelNumber);
    static std::string StepLabel(std::int32_t stepAmount);

  private:
    void SetItemsActive(bool active);
};
