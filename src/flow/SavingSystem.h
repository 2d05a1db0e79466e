#pragma once

#include <cstdint>

#include "framework/Singleton.h"

// Wipes the player's stored data. Also keeps two save-store entries of its own that nothing reads.
class SavingSystem final : public Kestrel::Pattern::Singleton<SavingSystem> {
  public:
    static constexpr const char* LEVEL_NUMBER_SAVE_KEY = "level_number";
    static constexpr const char* TUTORIAL_KEY_PREFIX = "tutorial_";

    // Deletes every save-store entry and every preference key, then quits the application.
    void DeleteAll();
    // Adds one to the save-store entry "level_number" (1 when absent).
    void IncreaseLevel();
    // Stores true under "tutorial_" followed by the number.
    void TutorialPassed(std::int32_t tutorialID);
};
