/*
 * Installs the browser's versions of storage, sound, vibration and page opening in an engine
 * through its setters.
 */
#include "engine/platform/web/WebPlatform.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/web/WebAudioDevice.h"
#include "engine/platform/web/WebFileOps.h"
#include "engine/platform/web/WebHapticDevice.h"
#include "engine/platform/web/WebUrlOpener.h"
#include "engine/store/PlayerDataFolder.h"

namespace engine {

void WebPlatform::Install(Engine& engine) {
    engine.OpenPlayerData(PlayerDataFolder::At(PLAYER_FOLDER), std::make_unique<WebFileOps>());
    // The device pulls from the engine's own mixer, so what the game plays there is what the page
    // sounds.
    engine.SetAudioDevice(std::make_unique<WebAudioDevice>(engine.sharedAudioMixer(), engine.log()));
    engine.SetHapticDevice(std::make_shared<WebHapticDevice>());
    engine.browser().SetOpener(std::make_unique<WebUrlOpener>());
}

}  // namespace engine
