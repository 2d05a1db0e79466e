#include "engine/platform/sdl/SdlPlayerDataFolder.h"

#include <SDL.h>

#include "engine/store/DesktopDataFolder.h"

namespace engine {

namespace {

// No organisation: the folder is named after the game alone, the same one the fallback uses.
constexpr char ORGANISATION[] = "";

std::optional<std::filesystem::path> SdlPrefPath(std::string& failure) {
    char* found = SDL_GetPrefPath(ORGANISATION, DesktopDataFolder::APP_NAME);
    if (found == nullptr) {
        failure = SDL_GetError();
        return std::nullopt;
    }
    std::filesystem::path folder(found);
    SDL_free(found);
    return folder;
}

}  // namespace

PlayerDataFolder SdlPlayerDataFolder::Resolve(const std::optional<std::filesystem::path>& profile) {
    return PlayerDataFolder::Resolve(profile, [] { return DesktopDataFolder::Find(SdlPrefPath); });
}

}  // namespace engine
