/*
 * Passes the temporary-folder factory to the general resolver as the fallback.
 */
#include "engine/platform/null/HeadlessPlayerDataFolder.h"

namespace engine {

PlayerDataFolder HeadlessPlayerDataFolder::Resolve(const std::optional<std::filesystem::path>& profile) {
    return PlayerDataFolder::Resolve(profile, &PlayerDataFolder::CreateTemporary);
}

}  // namespace engine
