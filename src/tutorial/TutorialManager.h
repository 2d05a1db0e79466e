#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/Singleton.h"

// Decides at a level start whether the level's tutorial is still to run, and starts it. Completion of each
// of the seven tutorials is kept in the preference store ("tutorial_N_status" = 1 once done).
class TutorialManager final : public Kestrel::Pattern::Singleton<TutorialManager> {
  public:
    static constexpr std::int32_t TUTORIAL_COMPLETED = 1;

    // While false no tutorial starts and taps never move one on.
    bool tutorialStatus = false;

    // Starts the tutorial of the current level; the level start calls it by name, 1.5 s after it.
    void Initialize();
    bool GetTutorialStatus() const { return tutorialStatus; }
    // True while the tutorial that belongs to this level number is pending, and for a level number with no
    // tutorial key; false once that key holds TUTORIAL_COMPLETED.
    bool GetTutorialCompletedStatus(std::int32_t level) const;

    // "tutorial_N_status".
    static std::string StatusKey(std::int32_t tutorialNumber);
    // The tutorial a level number runs, by the table Initialize follows.
    static std::optional<std::int32_t> TutorialStartedAt(std::int32_t level);
    // The tutorial whose key a level number reads, by the table GetTutorialCompletedStatus follows.
    static std::optional<std::int32_t> TutorialKeyOf(std::int32_t level);

  private:
    // What a level with a tutorial gets while this build has no tutorial scripts: the board as any other
    // level has it, so that the level can be played.
    void PlayWithoutTutorial(std::int32_t tutorialNumber);
};
