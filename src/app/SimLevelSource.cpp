/*
 * Chooses between two level folders by scene name, so the given file is played from wherever it
 * lies.
 */
#include "app/SimLevelSource.h"

namespace torte {

SimLevelSource::SimLevelSource(const std::filesystem::path& levelFile,
                               std::unique_ptr<engine::DataSceneLoader> fileFolder,
                               std::unique_ptr<engine::DataSceneLoader> levelFolder)
    : sceneName_(SceneNameOf(levelFile)),
      fileFolder_(std::move(fileFolder)),
      levelFolder_(std::move(levelFolder)) {}

std::string SimLevelSource::SceneNameOf(const std::filesystem::path& levelFile) {
    // Only the last extension goes: "levels/a.b.json" gives "a.b".
    return levelFile.stem().string();
}

std::unique_ptr<engine::ScenePreparation> SimLevelSource::Open(std::string_view name) {
    // Tested first, so the given file wins over a level of the same name in the game's folder.
    if (name == sceneName_) {
        return fileFolder_->Open(name);
    }
    return levelFolder_->Open(name);
}

}  // namespace torte
