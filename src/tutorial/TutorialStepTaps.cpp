/*
 * Leads taps on the board to the tutorial controllers, looking up the manager and the host on each
 * call and keeping no state of its own. Without a manager nothing counts as a step tap, no step is
 * shown and no layer is held off.
 */
#include "tutorial/TutorialStepTaps.h"

#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHost.h"
#include "tutorial/TutorialManager.h"

bool TutorialStepTaps::IsStepTap(std::int32_t tutorialID) const {
    const TutorialManager* tutorials = TutorialManager::instance();
    const TutorialHost* host = TutorialHost::instance();
    if (tutorials == nullptr || host == nullptr) {
        return false;
    }
    const std::int32_t level = host->LevelNumber();
    return tutorials->IsTutorialDue(level) && TutorialManager::TutorialOf(level) == tutorialID;
}

void TutorialStepTaps::ShowNextStep(std::int32_t tutorialID) {
    const TutorialManager* tutorials = TutorialManager::instance();
    if (TutorialController* controller = tutorials != nullptr ? tutorials->Controller(tutorialID) : nullptr) {
        controller->ShowNextStep();
    }
}

// One controller holding the layer off is enough, whichever tutorial it belongs to; empty
// references are skipped.
bool TutorialStepTaps::HoldsOff(const StackLayer& layer) const {
    const TutorialManager* tutorials = TutorialManager::instance();
    if (tutorials == nullptr) {
        return false;
    }
    for (const engine::Ref<TutorialController>& controller : tutorials->tutorialControllers) {
        if (controller && controller->HoldsOff(layer)) {
            return true;
        }
    }
    return false;
}
