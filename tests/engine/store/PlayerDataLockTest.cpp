/*
 * Checks that a data folder belongs to one game at a time. The first test holds the folder within
 * this process and follows the lock through a borrow and a move. The second holds it in a forked
 * child and kills that child. Both probe the lock by trying to open the folder a second time.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/store/PlayerDataFolder.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// The message a second game gives, or "" when it got the folder.
std::string SecondGame(const fs::path& folder) {
    try {
        // A folder that was free is given back on return, so probing does not disturb the checks
        // that follow.
        const PlayerDataFolder second = PlayerDataFolder::At(folder);
        return {};
    } catch (const FolderInUse& error) {
        return error.what();
    }
}

TEST(PlayerDataLockTest, OneGameAtATimeOnAFolderAndTheFolderIsFreeAgainWhenItCloses) {
    const TempFolder root;
    const fs::path profile = root / "profile";
    {
        PlayerDataFolder first = PlayerDataFolder::At(profile);
        const std::string refused = SecondGame(profile);
        EXPECT_NE(refused.find("Another game is using the player's data in " + profile.string()),
                  std::string::npos)
            << refused;
        // The folder is empty even while it is held, so the lock itself puts no file into it
        // either.
        EXPECT_TRUE(fs::is_empty(profile)) << "the refused game left something behind";

        // The run that holds the folder lends it to the boots inside it.
        const PlayerDataFolder borrowed = PlayerDataFolder::Borrow(first);
        EXPECT_EQ(borrowed.path(), profile);
        // The lock must follow the move: "moved" holds it from here until the end of the block.
        const PlayerDataFolder moved = std::move(first);
        EXPECT_FALSE(SecondGame(profile).empty()) << "the lock went with the move";
    }
    EXPECT_EQ(SecondGame(profile), "");
}

TEST(PlayerDataLockTest, TheLockDiesWithAKilledGame) {
    const TempFolder root;
    const fs::path profile = root / "profile";
    // The child sends one byte through this pipe once it holds the folder, so the parent does not
    // probe too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t game = ::fork();
    ASSERT_NE(game, -1);
    if (game == 0) {
        const PlayerDataFolder held = PlayerDataFolder::At(profile);
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    // This waits for the child's byte. The parent has closed its own writing end, so a child that
    // dies first gives 0 here instead of blocking forever.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the game never took its folder";
    ::close(ready[0]);
    EXPECT_FALSE(SecondGame(profile).empty()) << "the folder was not locked by the running game";

    ::kill(game, SIGKILL);
    int status = 0;
    // The kill takes effect at some later moment. Once waitpid returns, the child has ended and
    // its files are closed. Its destructors never ran, so the system alone freed the lock.
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    EXPECT_EQ(SecondGame(profile), "") << "the killed game's lock stayed";
}

}  // namespace
}  // namespace engine::testing
