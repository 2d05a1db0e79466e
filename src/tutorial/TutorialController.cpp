/*
 * Runs a tutorial as a sequence whose position is stepsCompleted. Initialize leads to ShowStep, at
 * once or by a delayed call; ShowStep shows the view at that position and applies the step's
 * effects; ShowNextStep raises the count, hides the views and schedules ShowStep again. Every
 * ending goes through End, which acts once. FetchLevel copies the level's layer lists,
 * SetListTappable switches their colliders and notes in inPlay_ which lists are open, and HoldsOff
 * answers from those notes.
 */
#include "tutorial/TutorialController.h"

#include "board/Level.h"
#include "board/LevelLayers.h"
#include "board/StackLayer.h"
#include "engine/animation/Animator.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/TouchInput.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/UiTweens.h"
#include "tutorial/FingerAnimations.h"
#include "tutorial/TutorialHost.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStepView.h"

namespace {

void LockCameraRotation() {
    if (TutorialHost* host = TutorialHost::instance()) {
        host->LockCameraRotation();
    }
}

void FreeCameraRotation() {
    if (TutorialHost* host = TutorialHost::instance()) {
        host->FreeCameraRotation();
    }
}

void PlayCue(engine::Animator& finger, FingerCue cue) {
    switch (cue) {
        case FingerCue::None:
            return;
        case FingerCue::Tap:
            finger.Play(FingerAnimations::TAP_STATE, engine::Animator::BASE_LAYER, 0.0);
            return;
        case FingerCue::TapTrigger:
            finger.SetTrigger(FingerAnimations::TAP_TRIGGER);
            return;
        case FingerCue::LeftRight:
            finger.Play(FingerAnimations::LEFT_RIGHT_STATE, engine::Animator::BASE_LAYER, 0.0);
            return;
    }
}

}  // namespace

void TutorialController::Initialize() {
    // From here HoldsOff is true for every layer until a step opens a list, because inPlay_ starts
    // all false. That covers the first delay too.
    started_ = true;
    ShowWhileRunning(true);
    LockCameraRotation();
    if (!script->firstStepDelay) {
        ShowStep();
        return;
    }
    // The group stays transparent through the delay; ShowStep fades it in.
    if (engine::CanvasGroup* group = tutorialCanvasGroup.get()) {
        group->SetAlpha(0.0f);
    }
    Invoke(script->stepOperation, *script->firstStepDelay, &TutorialController::ShowStep);
}

void TutorialController::ShowStep() {
    // A call scheduled by ShowNextStep can still be pending when the tutorial ends. Without this
    // check it would show a step over the finished tutorial.
    if (ended_) {
        return;
    }
    if (script->number == 1) {
        engine().log().Info("Steps completed " + std::to_string(stepsCompleted));
    } else if (script->number >= 3) {
        engine().log().Info(NEXT_STEP_LOG);
    }
    if (engine::CanvasGroup* group = tutorialCanvasGroup.get()) {
        group->SetAlpha(0.0f);
        engine::UiTweens::Fade(*group, 1.0f, FADE_DURATION);
    }
    HideAllSteps();
    // The count is read now, not when the call was scheduled. Two taps within one delay take it
    // from 1 to 3, so step 2 is neither shown nor applied; a count past the last step shows
    // nothing.
    const auto index = static_cast<std::size_t>(stepsCompleted);
    if (index < script->steps.size()) {
        const TutorialStep& step = script->steps[index];
        // A step the taps went past may have been the one that reads the level: the first step that needs
        // the level reads it.
        if (step.fetchLevel || !currentLevel) {
            FetchLevel();
        }
        // A step without a panel has no view, yet its effects must still run, so ApplyEffects
        // stays outside this test.
        if (index < tutorialSteps.size() && tutorialSteps[index]) {
            TutorialStepView& view = *tutorialSteps[index];
            StackLayer* target = step.target ? TargetOf(*step.target) : nullptr;
            StackLayer* from = step.movesFrom ? TargetOf(*step.movesFrom) : nullptr;
            view.Show(target != nullptr ? &target->gameObject() : nullptr,
                      from != nullptr ? &from->gameObject() : nullptr);
        }
        // Has to follow the fetch, since it works on the copied lists. It may also end the
        // tutorial and hide the view shown just above.
        ApplyEffects(step);
    }
}

void TutorialController::ShowNextStep() {
    if (script->number == 1) {
        engine().log().Info("Show next step");
    }
    // Counted at the tap rather than when the next step shows, so taps during the pause add up.
    ++stepsCompleted;
    HideAllSteps();
    Invoke(script->stepOperation, script->nextStepDelay, &TutorialController::ShowStep);
}

void TutorialController::HideAllSteps() {
    for (const engine::Ref<TutorialStepView>& step : tutorialSteps) {
        if (TutorialStepView* view = step.get()) {
            view->gameObject().SetActive(false);
        }
    }
}

void TutorialController::TutorialCompleted() {
    End(TutorialEnd::Complete);
}

// Looks at which step object is active instead of keeping an index, so the answer is empty as soon
// as HideAllSteps has run.
std::optional<std::size_t> TutorialController::ShownStep() const {
    for (std::size_t i = 0; i < tutorialSteps.size(); ++i) {
        const TutorialStepView* view = tutorialSteps[i].get();
        if (view != nullptr && view->gameObject().activeSelf()) {
            return i;
        }
    }
    return std::nullopt;
}

const TutorialStepView* TutorialController::ShownView() const {
    const std::optional<std::size_t> shown = ShownStep();
    return shown ? tutorialSteps[*shown].get() : nullptr;
}

void TutorialController::ShowWhileRunning(bool shown) {
    for (const engine::Ref<engine::GameObject>& object : whileRunning) {
        if (engine::GameObject* live = object.get()) {
            live->SetActive(shown);
        }
    }
}

// A touch that comes while the controller is disabled must not end the tutorial.
void TutorialController::OnDisable() {
    touch_.Cancel();
}

void TutorialController::ApplyEffects(const TutorialStep& step) {
    const auto index = static_cast<std::size_t>(stepsCompleted);
    if (index < tutorialSteps.size() && tutorialSteps[index]) {
        if (engine::Animator* finger = tutorialSteps[index]->finger.get()) {
            PlayCue(*finger, step.finger);
        }
    }
    for (const std::int32_t list : step.tappable) {
        SetListTappable(list, true);
    }
    // Runs after the loop above, so a list named in both ends up untappable.
    for (const std::int32_t list : step.untappable) {
        SetListTappable(list, false);
    }
    if (step.freeRotation) {
        FreeCameraRotation();
    }
    if (step.endsOnTouch != TutorialEnd::None) {
        const TutorialEnd end = step.endsOnTouch;
        touch_ = engine().touch().OnFingerDown(*this, [this, end](const engine::Finger&) {
            touch_.Cancel();
            End(end);
        });
    }
    // Reached by every step, as End ignores None. It comes last so that the step's own list
    // changes are made before End opens the board.
    End(step.endsNow);
}

// Without a host, a level or its lists the copies become empty, so no layers of an earlier level
// stay behind. A null currentLevel makes the next step that shows try again.
void TutorialController::FetchLevel() {
    const TutorialHost* host = TutorialHost::instance();
    Level* level = host != nullptr ? host->CurrentLevel() : nullptr;
    currentLevel = level;
    const auto* lists =
        level != nullptr ? level->gameObject().GetComponent<LevelTutorialController>() : nullptr;
    for (std::size_t i = 0; i < TUTORIAL_LAYER_LISTS; ++i) {
        stackLayers[i] = lists != nullptr ? lists->GetLayers(static_cast<std::int32_t>(i) + 1)
                                          : LevelTutorialController::Layers{};
    }
}

// `list` counts from 1 and is stored at list - 1. The flag changes along with the colliders
// because HoldsOff goes by the flags.
void TutorialController::SetListTappable(std::int32_t list, bool tappable) {
    inPlay_[static_cast<std::size_t>(list - 1)] = tappable;
    for (const engine::Ref<StackLayer>& layer : stackLayers[static_cast<std::size_t>(list - 1)]) {
        if (StackLayer* live = layer.get()) {
            if (tappable) {
                live->EnableCollider();
            } else {
                live->DisableCollider();
            }
        }
    }
}

// One open list that holds the layer is enough to free it. With lists 1 and 3 open, a layer found
// only in list 2 is held off.
bool TutorialController::HoldsOff(const StackLayer& layer) const {
    if (!started_ || ended_) {
        return false;
    }
    for (std::size_t list = 0; list < TUTORIAL_LAYER_LISTS; ++list) {
        if (!inPlay_[list]) {
            continue;
        }
        for (const engine::Ref<StackLayer>& tappable : stackLayers[list]) {
            if (tappable.get() == &layer) {
                return false;
            }
        }
    }
    return true;
}

StackLayer* TutorialController::TargetOf(const StepTarget& target) const {
    // The first step of tutorial 1 points before the level is fetched: its lists are read where they are.
    const TutorialHost* host = TutorialHost::instance();
    const Level* level =
        currentLevel ? currentLevel.get() : (host != nullptr ? host->CurrentLevel() : nullptr);
    const auto* lists =
        level != nullptr ? level->gameObject().GetComponent<LevelTutorialController>() : nullptr;
    if (lists == nullptr) {
        return nullptr;
    }
    const LevelTutorialController::Layers& layers = lists->GetLayers(target.list);
    // An index past the end gives null, as a layer that is gone does, and ShowStep then passes the
    // view no object to point at.
    return target.index < layers.size() ? layers[target.index].get() : nullptr;
}

void TutorialController::End(TutorialEnd end) {
    if (end == TutorialEnd::None || ended_) {
        return;
    }
    // Set before the rest, so a second End returns early, a pending ShowStep does nothing and
    // HoldsOff stops holding layers back.
    ended_ = true;
    touch_.Cancel();
    HideAllSteps();
    ShowWhileRunning(false);
    if (end == TutorialEnd::Complete) {
        FreeCameraRotation();
    }
    if (end != TutorialEnd::Record) {
        OpenBoard();
    }
    RecordCompletion();
}

void TutorialController::OpenBoard() {
    // Only the level read by FetchLevel is opened; if no step has read one, the board stays as it
    // is.
    Level* level = currentLevel.get();
    if (level == nullptr) {
        return;
    }
    if (const LevelLayers* layout = level->levelLayers.get()) {
        for (const engine::Ref<engine::GameObject>& object : layout->GetAllLevelLayers()) {
            // A finished cake's layers have left the board for good: they stay out of the way of taps.
            StackLayer* layer = object ? object->GetComponent<StackLayer>() : nullptr;
            if (layer != nullptr && !layer->GetIsFinishStackStatus()) {
                layer->EnableCollider();
            }
        }
    }
    level->EnableStackPositions();
}

void TutorialController::RecordCompletion() {
    engine().log().Info("tutorial " + std::to_string(script->number) + " completed");
    engine::PreferenceStore& preferences = engine().preferences();
    // This value makes IsTutorialDue false for the tutorial's level from now on.
    preferences.SetInt(TutorialManager::StatusKey(script->number), TutorialManager::TUTORIAL_COMPLETED);
    // Written through at once, so that a game closed right after keeps the tutorial done.
    preferences.Save();
}
