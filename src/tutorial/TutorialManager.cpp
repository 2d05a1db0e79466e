#include "tutorial/TutorialManager.h"

#include <array>
#include <utility>

#include "board/Level.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "tutorial/TutorialHost.h"

namespace {

using LevelToTutorial = std::pair<std::int32_t, std::int32_t>;

constexpr std::array<LevelToTutorial, 6> TUTORIAL_STARTS{{{1, 1}, {2, 2}, {6, 3}, {13, 4}, {21, 6}, {25, 7}}};
constexpr std::array<LevelToTutorial, 7> TUTORIAL_KEYS{
    {{1, 1}, {2, 2}, {5, 3}, {8, 4}, {10, 5}, {18, 6}, {21, 7}}};

template <std::size_t N>
std::optional<std::int32_t> Lookup(const std::array<LevelToTutorial, N>& table, std::int32_t level) {
    for (const auto& [tableLevel, tutorial] : table) {
        if (tableLevel == level) {
            return tutorial;
        }
    }
    return std::nullopt;
}

void FreeCameraRotation() {
    if (TutorialHost* host = TutorialHost::instance()) {
        host->FreeCameraRotation();
    }
}

}  // namespace

std::string TutorialManager::StatusKey(std::int32_t tutorialNumber) {
    return "tutorial_" + std::to_string(tutorialNumber) + "_status";
}

std::optional<std::int32_t> TutorialManager::TutorialStartedAt(std::int32_t level) {
    return Lookup(TUTORIAL_STARTS, level);
}

std::optional<std::int32_t> TutorialManager::TutorialKeyOf(std::int32_t level) {
    return Lookup(TUTORIAL_KEYS, level);
}

bool TutorialManager::GetTutorialCompletedStatus(std::int32_t level) const {
    const std::optional<std::int32_t> tutorial = TutorialKeyOf(level);
    if (!tutorial) {
        return true;
    }
    return engine().preferences().GetInt(StatusKey(*tutorial), 0) != TUTORIAL_COMPLETED;
}

void TutorialManager::Initialize() {
    const TutorialHost* host = TutorialHost::instance();
    const std::optional<std::int32_t> tutorial = TutorialStartedAt(host != nullptr ? host->LevelNumber() : 0);
    if (!tutorial) {
        FreeCameraRotation();
        return;
    }
    PlayWithoutTutorial(*tutorial);
}

void TutorialManager::PlayWithoutTutorial(std::int32_t tutorialNumber) {
    engine().log().Warning("Tutorial " + std::to_string(tutorialNumber) +
                           " has no script in this build: the level is played without it");
    if (const TutorialHost* host = TutorialHost::instance()) {
        if (Level* level = host->CurrentLevel()) {
            level->ActivateLayersAndStacks();
        }
    }
    FreeCameraRotation();
}
