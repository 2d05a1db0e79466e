#include "flow/SavingSystem.h"

#include <string>

#include "engine/Engine.h"
#include "flow/LevelManager.h"

void SavingSystem::DeleteAll() {
    engine::Engine& running = engine();
    running.saves().DeleteAll();
    engine::PreferenceStore& preferences = running.preferences();
    preferences.DeleteAll();
    preferences.Save();
    running.Quit();
}

void SavingSystem::IncreaseLevel() {
    engine::SaveStore& saves = engine().saves();
    const std::int32_t stored = saves.GetInt(LEVEL_NUMBER_SAVE_KEY, 1);
    saves.SetInt(LEVEL_NUMBER_SAVE_KEY,
                 stored < Kestrel::LevelManager::MAX_LEVEL_NUMBER ? stored + 1 : stored);
}

void SavingSystem::TutorialPassed(std::int32_t tutorialID) {
    engine().saves().SetBool(TUTORIAL_KEY_PREFIX + std::to_string(tutorialID), true);
}
