/*
 * Checks how screenshot files are named: by local time, in a folder made on demand, with a number
 * added when the name is taken. A temporary folder stands in for the player's own, and a fixed
 * moment makes the names predictable.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "engine/platform/sdl/ScreenshotFolder.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// 14 March 2026, 09:26:53 local time.
std::chrono::system_clock::time_point LocalMoment() {
    std::tm local{};
    // tm counts years from 1900 and months from 0, so 2 is March.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 14;
    local.tm_hour = 9;
    local.tm_min = 26;
    local.tm_sec = 53;
    // A negative value lets mktime work out whether summer time applies, so the hour stays 9 in
    // the local zone.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

TEST(ScreenshotFolderTest, NamesShotsAfterTheirTimeAndNeverReplacesOne) {
    const testing::TempFolder player;
    const auto folder = player.path() / ScreenshotFolder::FOLDER_NAME;

    const auto first = ScreenshotFolder::NextFile(player.path(), LocalMoment());
    EXPECT_EQ(first, folder / "torte-2026-03-14-09-26-53.png");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The name counts as taken once the file exists, so it must be written before asking again.
    // Numbering then starts at 2.
    std::ofstream(first) << "taken";

    const auto second = ScreenshotFolder::NextFile(player.path(), LocalMoment());
    EXPECT_EQ(second, folder / "torte-2026-03-14-09-26-53-2.png");
    std::ofstream(second) << "taken";
    EXPECT_EQ(ScreenshotFolder::NextFile(player.path(), LocalMoment()),
              folder / "torte-2026-03-14-09-26-53-3.png");
}

TEST(ScreenshotFolderTest, ThrowsWhenTheFolderCannotBeMade) {
    const testing::TempFolder player;
    // A plain file under the folder's name keeps the directory from being created.
    std::ofstream(player.path() / ScreenshotFolder::FOLDER_NAME) << "a file in the way";
    EXPECT_THROW(ScreenshotFolder::NextFile(player.path(), LocalMoment()), std::filesystem::filesystem_error);
}

}  // namespace
}  // namespace engine
