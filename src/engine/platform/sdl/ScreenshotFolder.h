#pragma once

#include <chrono>
#include <filesystem>

namespace engine {

// Where the screenshot key puts its pictures: a screenshots folder in the player's data folder, one PNG a
// shot named after the local time it was taken ("torte-2026-03-14-09-26-53.png"), with a number added when
// that name is taken so that no shot replaces another.
class ScreenshotFolder final {
  public:
    static constexpr const char* FOLDER_NAME = "screenshots";

    ScreenshotFolder() = delete;

    // Makes the folder when it is missing. Throws std::filesystem::filesystem_error when it cannot.
    static std::filesystem::path NextFile(const std::filesystem::path& playerFolder,
                                          std::chrono::system_clock::time_point takenAt);
};

}  // namespace engine
