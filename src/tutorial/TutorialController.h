#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/LevelDescription.h"
#include "board/LevelTutorialController.h"
#include "engine/base/Subscription.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tutorial/TutorialScript.h"

namespace engine {
class CanvasGroup;
}

class Level;
class StackLayer;
class TutorialStepView;

// Plays one tutorial's script: shows its steps one after the other, each fading in with its panel and
// finger, makes exactly the layers of the step tappable, locks and frees the table's rotation, and stores
// the tutorial's key once it is done. Taps on the level's marked layers complete the steps (ShowNextStep);
// the next step shows the script's delay later, whatever step count the taps have reached by then.
class TutorialController final : public engine::Component {
  public:
    static constexpr double FADE_DURATION = 0.3;
    static constexpr const char* NEXT_STEP_LOG = "Next step";

    const TutorialScript* script = nullptr;
    // One per step with a panel; step object i shows while stepsCompleted is i.
    std::vector<engine::Ref<TutorialStepView>> tutorialSteps;
    std::int32_t stepsCompleted = 0;
    engine::Ref<engine::CanvasGroup> tutorialCanvasGroup;
    // Shown from the start to the end of the tutorial, steps and pauses alike: the room its panels take on
    // the screen, which the board is framed clear of, and the hand that follows the player's finger.
    std::vector<engine::Ref<engine::GameObject>> whileRunning;
    // The level being taught and copies of its four layer lists, read when a step first needs them.
    engine::Ref<Level> currentLevel;
    std::array<LevelTutorialController::Layers, TUTORIAL_LAYER_LISTS> stackLayers;

    // Locks the table and shows the first step, at once or after the script's first delay.
    void Initialize();
    // Shows the step stepsCompleted names and applies its effects.
    void ShowStep();
    void ShowNextStep();
    void HideAllSteps();
    // Hides the steps, frees the table, makes every layer and plate tappable and stores the key.
    void TutorialCompleted();

    // While the tutorial runs, whether its steps leave the layer out of play: it is in none of the lists they
    // have made tappable, or they have taken its list out again. No layer before the start or after the end.
    bool HoldsOff(const StackLayer& layer) const;

    bool isStarted() const { return started_; }
    bool isEnded() const { return ended_; }
    // The step object shown now; none in the pause between two steps and once the tutorial is done.
    std::optional<std::size_t> ShownStep() const;
    const TutorialStepView* ShownView() const;

  private:
    void OnDisable() override;

    void ShowWhileRunning(bool shown);
    void ApplyEffects(const TutorialStep& step);
    void FetchLevel();
    void SetListTappable(std::int32_t list, bool tappable);
    // The layer a step points at, as the level lists it now; null when it is gone.
    StackLayer* TargetOf(const StepTarget& target) const;
    void End(TutorialEnd end);
    void OpenBoard();
    void RecordCompletion();

    engine::Subscription touch_;
    // The layer lists that the steps have made tappable and not taken out again.
    std::array<bool, TUTORIAL_LAYER_LISTS> inPlay_{};
    bool started_ = false;
    bool ended_ = false;
};
