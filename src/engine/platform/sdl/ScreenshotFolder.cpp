/*
 * Finds a free name by looking on disk, and makes the folder but not the file. Until the caller
 * writes the picture, a second call within the same second returns the same path.
 */
#include "engine/platform/sdl/ScreenshotFolder.h"

#include <ctime>
#include <string>

namespace engine {

std::filesystem::path ScreenshotFolder::NextFile(const std::filesystem::path& playerFolder,
                                                 std::chrono::system_clock::time_point takenAt) {
    const std::filesystem::path folder = playerFolder / FOLDER_NAME;
    std::filesystem::create_directories(folder);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(takenAt);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "torte-%Y-%m-%d-%H-%M-%S", &local);
    std::filesystem::path file = folder / (std::string(stamp) + ".png");
    // A second shot in the same second gets "-2" after its stamp, a third "-3".
    for (int copy = 2; std::filesystem::exists(file); ++copy) {
        file = folder / (std::string(stamp) + "-" + std::to_string(copy) + ".png");
    }
    return file;
}

}  // namespace engine
