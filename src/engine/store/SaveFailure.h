#pragma once

#include <string>
#include <system_error>

namespace engine {

// What a player is told when the game could not save: "the disk is full", "the folder is read-only", or the
// system's own words for anything else.
std::string SaveFailureReason(std::error_code error);

}  // namespace engine
