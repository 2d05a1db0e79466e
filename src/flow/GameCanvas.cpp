/*
 * Turns level and step numbers into label text and writes it to whichever views still exist. The
 * text is made by static functions, so it can be had without a canvas. Lobby and gameplay modes
 * differ only in the flag given to SetItemsActive.
 */
#include "flow/GameCanvas.h"

#include <algorithm>

#include "engine/scene/SetActiveIfAlive.h"
#include "flow/LevelTextView.h"
#include "flow/StepTextView.h"

std::string GameCanvas::LevelLabel(std::int32_t levelNumber) {
    if (levelNumber == 1) {
        return FIRST_LEVEL_LABEL;
    }
    return LEVEL_PREFIX + std::to_string(levelNumber);
}

std::string GameCanvas::StepLabel(std::int32_t stepAmount) {
    // A count of -1 gives "MOVES 0".
    return STEPS_PREFIX + std::to_string(std::max(stepAmount, 0));
}

void GameCanvas::SetLevelText(std::int32_t levelNumber) {
    if (LevelTextView* view = levelTextView.get()) {
        view->SetText(LevelLabel(levelNumber));
    }
}

void GameCanvas::SetStepText(std::int32_t getStepAmount) {
    if (StepTextView* view = stepTextView.get()) {
        view->SetText(StepLabel(getStepAmount));
    }
}

void GameCanvas::EnableLobbyItems() {
    SetItemsActive(false);
}

void GameCanvas::EnableGameplayItems() {
    SetItemsActive(true);
}

void GameCanvas::SetItemsActive(bool active) {
    engine::SetActiveIfAlive(levelTextView, active);
    engine::SetActiveIfAlive(replayButton, active);
    engine::SetActiveIfAlive(stepTextView, active);
}
