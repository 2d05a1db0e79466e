/*
 * Wipes both stores and quits, and records level and tutorial progress in the save store.
 */
#include "flow/SavingSystem.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveStore.h"
#include "flow/LevelNumber.h"

void SavingSystem::DeleteAll() {
    engine::Engine& running = engine();
    running.saves().DeleteAll();
    engine::PreferenceStore& preferences = running.preferences();
    preferences.DeleteAll();
    // Comes before Quit, so that the emptied preferences are written out first.
    preferences.Save();
    running.Quit();
}

void SavingSystem::IncreaseLevel() {
    engine::SaveStore& saves = engine().saves();
    // A missing entry reads as 1, so the first call stores the number that follows 1.
    saves.SetInt(LEVEL_NUMBER_SAVE_KEY, NextLevelNumber(saves.GetInt(LEVEL_NUMBER_SAVE_KEY, 1)));
}

void SavingSystem::TutorialPassed(std::int32_t tutorialID) {
    engine().saves().SetBool(TUTORIAL_KEY_PREFIX + std::to_string(tutorialID), true);
}
