/*
 * Boots the game on a headless engine and shuts it down again. The order matters: the log sink
 * comes first to hear the rest, the platform is installed before the stores are written, and the
 * stored values and the seed are in place before the boot that may read them.
 */
#include "app/SimGame.h"

#include "app/SimCommand.h"
#include "app/SimLevelSource.h"
#include "engine/platform/null/HeadlessPlatform.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveStore.h"
#include "flow/CurrencyManager.h"
#include "flow/GameScenes.h"
#include "flow/LevelManager.h"
#include "flow/SettingsKeys.h"
#include "framework/SingletonBase.h"

namespace torte {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, which stands for the current folder.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

SimGame::SimGame(const SimOptions& options, std::shared_ptr<const MainSettings> settings,
                 const std::filesystem::path& dataFolder, const engine::PlayerDataFolder& profile,
                 const SimBootData& stored, engine::LogSink& log)
    : log_(log) {
    engine_.log().AddSink(log_);
    engine::HeadlessPlatform::Install(engine_, engine::PlayerDataFolder::Borrow(profile));
    options.screen.ApplyTo(engine_, SimCommand::DEFAULT_SCREEN);
    // Values that were not asked for are not written, so what the profile already holds stays.
    if (stored.levelNumber) {
        engine_.preferences().SetInt(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY, *stored.levelNumber);
        engine_.preferences().Save();
    }
    if (stored.coins) {
        engine_.saves().SetInt(CurrencyManager::SOFT_AMOUNT_KEY, *stored.coins);
    }
    if (stored.symbols) {
        engine_.saves().SetBool(SettingsKeys::LAYER_SYMBOLS_STATUS, true);
    }
    engine_.random().Seed(options.seed);
    auto gameplaySettings = std::make_shared<const GameplaySettingsSO>();
    // Two loaders share one set of gameplay settings: one for the folder the given file lies in,
    // one for the game's own levels.
    auto levels = std::make_unique<SimLevelSource>(
        options.levelFile, GameScenes::LevelFolder(FolderOf(options.levelFile), gameplaySettings),
        GameScenes::LevelFolder(dataFolder / "levels", gameplaySettings));
    GameScenes::Register(engine_, std::move(settings), gameplaySettings, std::move(levels));
    GameScenes::Boot(engine_);
}

SimGame::~SimGame() {
    // Members are destroyed only after this body, so the engine still exists while the managers
    // hear of the quit.
    Kestrel::Pattern::SingletonBase::NotifyApplicationQuit(engine_);
    // The sink belongs to the caller, so it is taken out of the log here and not destroyed.
    engine_.log().RemoveSink(log_);
}

}  // namespace torte
