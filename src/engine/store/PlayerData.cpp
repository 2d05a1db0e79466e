/*
 * Joins the player's folder to its two stores and merges what they report, with a failure of the
 * saves going before one of the preferences.
 */
#include "engine/store/PlayerData.h"

#include "engine/store/PosixFileOps.h"

namespace engine {

PlayerData::PlayerData(PlayerDataFolder folder, Log& log, std::unique_ptr<FileOps> ops)
    : folder_(std::move(folder)),
      ops_(ops ? std::move(ops) : std::make_unique<PosixFileOps>()),
      preferences_(folder_.path(), log, *ops_),
      saves_(folder_.path(), log, *ops_) {}

std::optional<std::string> PlayerData::saveError() const {
    const std::optional<std::string>& progress = saves_.file().saveError();
    return progress ? progress : preferences_.file().saveError();
}

std::optional<std::string> PlayerData::TakeUntoldSaveError() {
    std::optional<std::string> error = saveError();
    if (!error) {
        // Seeing no error arms the report again: polls that find error, error, none, error return
        // the reason, nothing, nothing, the reason. A different reason without a working spell
        // between stays untold.
        toldSaveError_ = false;
        return std::nullopt;
    }
    if (toldSaveError_) {
        return std::nullopt;
    }
    toldSaveError_ = true;
    return error;
}

std::vector<std::string> PlayerData::loadProblems() const {
    std::vector<std::string> problems;
    for (const StoreFile* file : {&preferences_.file(), &saves_.file()}) {
        if (!file->loadProblem().empty()) {
            problems.push_back(file->loadProblem());
        }
    }
    return problems;
}

}  // namespace engine
