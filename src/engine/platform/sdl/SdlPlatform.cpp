/*
 * Opens the player's data first, then gives the engine its audio device, haptic device and URL
 * opener, each built with the engine's log. When the data folder cannot be resolved, the exception
 * leaves before SDL audio or haptics are started.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/platform/sdl/SdlHapticDevice.h"
#include "engine/platform/sdl/SdlPlayerDataFolder.h"
#include "engine/platform/sdl/SdlUrlOpener.h"
#include "engine/store/PlayerData.h"

namespace engine {

void SdlPlatform::Install(Engine& engine, const std::optional<std::filesystem::path>& profile) {
    engine.OpenPlayerData(SdlPlayerDataFolder::Resolve(profile));
    engine.log().Info("Player data: " + engine.playerData().folder().string());
    engine.SetAudioDevice(std::make_unique<SdlAudioDevice>(engine.sharedAudioMixer(), engine.log()));
    engine.SetHapticDevice(std::make_shared<SdlHapticDevice>(engine.log()));
    engine.browser().SetOpener(std::make_unique<SdlUrlOpener>(engine.log()));
}

}  // namespace engine
