/*
 * Compares the level manager's number with the last one shown and rewrites the text only on a
 * change.
 */
#include "flow/LobbyLevelLabel.h"

#include "flow/GameManager.h"
#include "flow/LevelManager.h"

std::string LobbyLevelLabel::Label(std::int32_t levelNumber) {
    return PREFIX + std::to_string(levelNumber);
}

void LobbyLevelLabel::LateUpdate() {
    const GameManager* game = GameManager::instance();
    engine::Text* text = label.get();
    if (game == nullptr || !game->levelManager || text == nullptr) {
        return;
    }
    const std::int32_t levelNumber = game->levelManager->GetLevelNumber();
    // shown_ begins at 0 and level numbers at 1, so the first pass writes the label.
    if (levelNumber != shown_) {
        shown_ = levelNumber;
        text->SetText(Label(levelNumber));
    }
}
