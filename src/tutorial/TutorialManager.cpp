/*
 * Maps level numbers to tutorials through a fixed table and reads from the preference store which
 * are done. IsTutorialDue joins the table, the stored key and the on/off flag into one answer,
 * while Initialize goes by the level number alone and starts the controller through
 * EnableTutorial.
 */
#include "tutorial/TutorialManager.h"

#include <utility>

#include "board/ClickChecker.h"
#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHost.h"

namespace {

using LevelToTutorial = std::pair<std::int32_t, std::int32_t>;

// The level that runs each tutorial reads that tutorial's key, so a tutorial once done stays done.
constexpr std::array<LevelToTutorial, 6> TUTORIAL_LEVELS{{{1, 1}, {2, 2}, {6, 3}, {13, 4}, {21, 6}, {25, 7}}};

}  // namespace

std::string TutorialManager::StatusKey(std::int32_t tutorialNumber) {
    return "tutorial_" + std::to_string(tutorialNumber) + "_status";
}

// Level 21 gives tutorial 6; level 3 gives none.
std::optional<std::int32_t> TutorialManager::TutorialOf(std::int32_t level) {
    for (const auto& [tableLevel, tutorial] : TUTORIAL_LEVELS) {
        if (tableLevel == level) {
            return tutorial;
        }
    }
    return std::nullopt;
}

// True means still pending, whatever the name suggests. A key that was never stored reads as 0 and
// so counts as pending.
bool TutorialManager::GetTutorialCompletedStatus(std::int32_t level) const {
    const std::optional<std::int32_t> tutorial = TutorialOf(level);
    if (!tutorial) {
        return true;
    }
    return engine().preferences().GetInt(StatusKey(*tutorial), 0) != TUTORIAL_COMPLETED;
}

bool TutorialManager::IsTutorialDue(std::int32_t level) const {
    // TutorialOf is tested too because the status is also true for a level without a tutorial,
    // which would otherwise be due.
    return tutorialStatus && TutorialOf(level) && GetTutorialCompletedStatus(level);
}

TutorialController* TutorialManager::Controller(std::int32_t tutorialNumber) const {
    if (tutorialNumber < 1 || tutorialNumber > static_cast<std::int32_t>(TUTORIAL_COUNT)) {
        return nullptr;
    }
    return tutorialControllers[static_cast<std::size_t>(tutorialNumber - 1)].get();
}

void TutorialManager::Initialize() {
    TutorialHost* host = TutorialHost::instance();
    // A missing host counts as level 0, which the table does not hold.
    const std::optional<std::int32_t> tutorial = TutorialOf(host != nullptr ? host->LevelNumber() : 0);
    if (!tutorial) {
        if (host != nullptr) {
            host->FreeCameraRotation();
        }
        return;
    }
    EnableTutorial(*tutorial);
    if (auto* taps = engine().FindObjectOfType<ClickChecker>(true)) {
        taps->SetTutorialStatus(true);
    }
}

void TutorialManager::EnableTutorial(std::int32_t tutorialNumber) {
    TutorialController* controller = Controller(tutorialNumber);
    if (controller == nullptr) {
        engine().log().Warning("No controller for tutorial " + std::to_string(tutorialNumber));
        return;
    }
    // The canvas builder leaves the controller inactive and disabled, so both are undone before
    // Initialize runs.
    controller->gameObject().SetActive(true);
    controller->SetEnabled(true);
    controller->Initialize();
}
