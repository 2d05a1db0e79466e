#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/Singleton.h"

class TutorialController;

// Decides at a level start whether the level's tutorial is still to run, and starts it. Completion of each
// of the seven tutorials is kept in the preference store ("tutorial_N_status" = 1 once done). Each tutorial
// level reads the key of the tutorial it runs; tutorial 5 belongs to no level.
class TutorialManager final : public Kestrel::Pattern::Singleton<TutorialManager> {
  public:
    static constexpr std::int32_t TUTORIAL_COMPLETED = 1;
    static constexpr std::size_t TUTORIAL_COUNT = 7;

    // While false no tutorial starts and taps never move one on.
    bool tutorialStatus = false;
    // Tutorial n's controller at index n - 1; each is started only when its level is played.
    std::array<engine::Ref<TutorialController>, TUTORIAL_COUNT> tutorialControllers;

    // Starts the tutorial of the current level; the level start calls it by name, 1.5 s after it.
    void Initialize();
    // Activates and enables the controller of tutorial 1 to 7 and starts it.
    void EnableTutorial(std::int32_t tutorialNumber);
    bool GetTutorialStatus() const { return tutorialStatus; }
    // True while the tutorial that belongs to this level number is pending, and for a level number with no
    // tutorial; false once that tutorial's key holds TUTORIAL_COMPLETED.
    bool GetTutorialCompletedStatus(std::int32_t level) const;
    // Whether a start of this level hands the board to its tutorial: the tutorials are on and the level has
    // one still pending. Every other level is played from its start with the whole board tappable.
    bool IsTutorialDue(std::int32_t level) const;
    // The controller of tutorial 1 to 7; null when the scene has none.
    TutorialController* Controller(std::int32_t tutorialNumber) const;

    // "tutorial_N_status".
    static std::string StatusKey(std::int32_t tutorialNumber);
    // The tutorial a level number runs, and whose key it reads.
    static std::optional<std::int32_t> TutorialOf(std::int32_t level);
};
