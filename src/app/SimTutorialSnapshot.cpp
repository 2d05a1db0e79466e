/*
 * Reads the running game and writes its tutorial state into a snapshot as JSON. AddTo looks up the
 * current managers through their static instances, follows their pointers down to the tap checker
 * and the camera's drag control, and fills four keys of the object it is given. A missing link on
 * the way becomes null or false instead of an error, so a snapshot can be taken before these
 * objects exist.
 */
#include "app/SimTutorialSnapshot.h"

#include "board/ClickChecker.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/DragRotate.h"
#include "engine/store/PreferenceStore.h"
#include "flow/GameManager.h"
#include "flow/PlayerControls.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStepView.h"

namespace torte {
namespace {

using nlohmann::ordered_json;

// An empty text becomes JSON null, the same value as when no view is shown.
ordered_json OrNull(const std::string& value) {
    return value.empty() ? ordered_json(nullptr) : ordered_json(value);
}

// The controller started on this scene, if any.
ordered_json RunningTutorial(const TutorialManager* tutorials) {
    if (tutorials == nullptr) {
        return nullptr;
    }
    // Controllers are numbered from 1, the last number included. The search stops at the first one
    // started, so the lowest number wins.
    for (std::int32_t number = 1; number <= static_cast<std::int32_t>(TutorialManager::TUTORIAL_COUNT);
         ++number) {
        const TutorialController* controller = tutorials->Controller(number);
        if (controller == nullptr || !controller->isStarted()) {
            continue;
        }
        // The step is optional so that step 0 stays distinct from no step shown, which becomes
        // null.
        const std::optional<std::size_t> shown = controller->ShownStep();
        const TutorialStepView* view = controller->ShownView();
        return {{"controller", number},
                {"stepsCompleted", controller->stepsCompleted},
                {"stepShown", shown ? ordered_json(*shown) : ordered_json(nullptr)},
                {"finger", view != nullptr ? OrNull(view->fingerMotion()) : ordered_json(nullptr)},
                {"text", view != nullptr ? OrNull(view->shownText()) : ordered_json(nullptr)}};
    }
    return nullptr;
}

ordered_json TutorialsCompleted(const engine::PreferenceStore& preferences) {
    ordered_json done = ordered_json::array();
    for (std::int32_t number = 1; number <= static_cast<std::int32_t>(TutorialManager::TUTORIAL_COUNT);
         ++number) {
        // A tutorial with no stored status reads as 0, the default given here.
        if (preferences.GetInt(TutorialManager::StatusKey(number), 0) ==
            TutorialManager::TUTORIAL_COMPLETED) {
            done.push_back(number);
        }
    }
    return done;
}

}  // namespace

void SimTutorialSnapshot::AddTo(ordered_json& snapshot, engine::Engine& engine) {
    const GameManager* game = GameManager::instance();
    const ClickChecker* taps = game != nullptr ? game->clickChecker.get() : nullptr;
    const PlayerControls* controls = PlayerControls::instance();
    const engine::DragRotate* rotation =
        controls != nullptr ? controls->cameraRotationControl.get() : nullptr;
    snapshot["tutorial"] = RunningTutorial(TutorialManager::instance());
    snapshot["isTutorial"] = taps != nullptr && taps->isTutorial;
    snapshot["rotationSensitivity"] =
        rotation != nullptr ? ordered_json(rotation->yawSensitivity()) : ordered_json(nullptr);
    snapshot["tutorialsCompleted"] = TutorialsCompleted(engine.preferences());
}

bool SimTutorialSnapshot::Tappable(const engine::Ref<engine::Collider>& collider) {
    // The pointer is tested first because the other two tests go through it.
    const engine::Collider* live = collider.get();
    return live != nullptr && live->enabled() && live->gameObject().activeInHierarchy();
}

}  // namespace torte
