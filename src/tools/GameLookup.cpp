/*
 * Answers questions about the running game by following the managers' instances down to the level,
 * its plates and their layers. Each step tests for null, so a lookup made while a manager or level
 * is missing gives null or false. The pointers returned are borrowed from the game.
 */
#include "tools/GameLookup.h"

#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/UserInterfaceManager.h"

namespace torte {

bool GameLookup::IsShown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* live = object.get();
    return live != nullptr && live->activeInHierarchy();
}

// The lobby counts as up when the state is Gameplay, a level is loaded and the menu canvas is
// shown over it.
bool GameLookup::LobbyIsUp() {
    const GameManager* game = GameManager::instance();
    if (game == nullptr || game->currentState != GameManager::GameState::Gameplay) {
        return false;
    }
    const auto* screens = Kestrel::Pattern::UserInterfaceManager::instance();
    return CurrentLevel() != nullptr && screens != nullptr && IsShown(screens->menuCanvas);
}

Level* GameLookup::CurrentLevel() {
    const GameManager* game = GameManager::instance();
    const Kestrel::LevelManager* levels = game != nullptr ? game->levelManager.get() : nullptr;
    return levels != nullptr ? levels->GetCurrentLevel() : nullptr;
}

StackPosition* GameLookup::PlateOf(const Level& level, int plate) {
    const auto index = static_cast<std::size_t>(plate);
    // The sign is tested as well because -1 turns into a huge index in the cast. With four plates,
    // 3 is the last valid number and 4 gives null.
    return plate >= 0 && index < level.stackPositions.size() ? level.stackPositions[index].get() : nullptr;
}

StackLayer* GameLookup::LayerOf(const StackPosition& plate, int order) {
    // Empty references are skipped, and the first match wins if two layers share an order.
    for (const engine::Ref<StackLayer>& layer : plate.GetStackLayers()) {
        if (layer && layer->currentStackOrder == order) {
            return layer.get();
        }
    }
    return nullptr;
}

}  // namespace torte
