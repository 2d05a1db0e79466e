#include "tools/GameLookup.h"

#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/UserInterfaceManager.h"

namespace torte {

bool GameLookup::LobbyIsUp() {
    const GameManager* game = GameManager::instance();
    if (game == nullptr || game->currentState != GameManager::GameState::Gameplay) {
        return false;
    }
    const auto* screens = Kestrel::Pattern::UserInterfaceManager::instance();
    const engine::GameObject* menu = screens != nullptr ? screens->menuCanvas.get() : nullptr;
    return CurrentLevel() != nullptr && menu != nullptr && menu->activeInHierarchy();
}

Level* GameLookup::CurrentLevel() {
    const GameManager* game = GameManager::instance();
    const Kestrel::LevelManager* levels = game != nullptr ? game->levelManager.get() : nullptr;
    return levels != nullptr ? levels->GetCurrentLevel() : nullptr;
}

StackPosition* GameLookup::PlateOf(const Level& level, int plate) {
    const auto index = static_cast<std::size_t>(plate);
    return plate >= 0 && index < level.stackPositions.size() ? level.stackPositions[index].get() : nullptr;
}

StackLayer* GameLookup::LayerOf(const StackPosition& plate, int order) {
    StackLayer* found = nullptr;
    for (const engine::Ref<StackLayer>& layer : plate.GetStackLayers()) {
        if (layer && layer->currentStackOrder == order) {
            found = layer.get();
        }
    }
    return found;
}

}  // namespace torte
