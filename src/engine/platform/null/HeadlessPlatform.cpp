/*
 * Plugs the windowless devices into an engine and opens the player's data. The profile overload
 * only resolves the path to a folder; the other does the installing.
 */
#include "engine/platform/null/HeadlessPlatform.h"

#include "engine/core/Engine.h"
#include "engine/platform/null/HeadlessPlayerDataFolder.h"
#include "engine/platform/null/NullAudioDevice.h"
#include "engine/platform/null/NullHapticDevice.h"
#include "engine/platform/null/NullUrlOpener.h"

namespace engine {

void HeadlessPlatform::Install(Engine& engine, const std::optional<std::filesystem::path>& profile) {
    Install(engine, HeadlessPlayerDataFolder::Resolve(profile));
}

void HeadlessPlatform::Install(Engine& engine, PlayerDataFolder folder) {
    // The device pulls from the engine's own shared mixer, not a separate one.
    engine.SetAudioDevice(std::make_unique<NullAudioDevice>(engine.sharedAudioMixer()));
    engine.SetHapticDevice(std::make_shared<NullHapticDevice>());
    engine.browser().SetOpener(std::make_unique<NullUrlOpener>());
    engine.OpenPlayerData(std::move(folder));
}

}  // namespace engine
