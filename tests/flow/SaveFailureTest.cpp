/*
 * Plays whole levels while the player's folder cannot be written and checks that the game goes on,
 * the files keep their last good contents and the player is told once per run of failures. The
 * stores are opened on a small disk of their own before the game boots. The tests then alternate
 * between breaking the disk, winning a level and repairing it. Notices are counted frame by frame
 * while the game plays, and the count runs on through the whole test.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/store/PlayerData.h"
#include "engine/store/PlayerDataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveStore.h"
#include "flow/CurrencyManager.h"
#include "flow/SaveFailureNotice.h"
#include "flow/SettingsTestKit.h"
#include "support/TmpfsMount.h"

namespace flow_testing {
namespace {

using engine::testing::TmpfsMount;

// Break, Repair, Reason and the suite's naming function each test for FullDisk and take anything
// else as the read-only folder, so a third kind must be added to all four.
enum class Breakage { FullDisk, ReadOnlyFolder };

// The game played on a player's folder on a small tmpfs of its own that a test fills up or makes read-only.
class SaveFailureTest : public SettingsTest, public ::testing::WithParamInterface<Breakage> {
  protected:
    void SetUp() override {
        std::string whyNot;
        disk_ = TmpfsMount::Try("size=64k", whyNot);
        if (!disk_) {
            // Where no tmpfs can be mounted the test is skipped with the reason, and its body does
            // not run.
            GTEST_SKIP() << whyNot;
        }
        engine.OpenPlayerData(engine::PlayerDataFolder::At(disk_->path()));
    }

    // The game closes its stores on the small disk before it goes.
    void TearDown() override {
        // TearDown runs after a skipped SetUp too, and then there is no disk.
        if (disk_) {
            // Repaired first, so that the stores can still write as they close. They must be moved
            // off the disk here because disk_, a member of this class, is destroyed before the
            // engine in the base class.
            Repair();
            engine.OpenPlayerData(engine::PlayerDataFolder::CreateTemporary());
        }
    }

    // Returns void because ASSERT_TRUE returns from the function it stands in.
    void Break() {
        if (GetParam() == Breakage::FullDisk) {
            disk_->Fill();
        } else {
            ASSERT_TRUE(disk_->SetReadOnly(true)) << std::strerror(errno);
        }
    }
    void Repair() {
        if (GetParam() == Breakage::FullDisk) {
            disk_->Free();
        } else {
            disk_->SetReadOnly(false);
        }
    }
    // The one wording expected both in the player's notice and in the error the player data
    // reports.
    static std::string Reason() {
        return GetParam() == Breakage::FullDisk ? "the disk is full" : "the folder is read-only";
    }

    // Plays frames until the condition holds, counting every time the save notice comes up on screen.
    bool PlayUntil(const std::function<bool()>& condition, double timeout) {
        return StepUntil(
            [&] {
                // No notice between the main scenes, while the first scene loads the next one.
                const SaveFailureNotice* notice = engine.FindObjectOfType<SaveFailureNotice>();
                const std::string shown = notice != nullptr ? notice->shownMessage() : std::string();
                // Counts only the change from no message to a message. Over frames showing
                // nothing, a text, the same text, nothing and a text again, the count rises by
                // two.
                if (!shown.empty() && noticeShown_.empty()) {
                    ++noticesShown;
                    lastNotice = shown;
                }
                // Kept between calls, so a notice still up when one PlayUntil ends is not counted
                // again by the next.
                noticeShown_ = shown;
                return condition();
            },
            timeout);
    }

    // From the lobby: the level won with its one move, then on through the win screen's continue button
    // (its coins flying to the counter) to the next level's lobby.
    void WinAndGoOn() {
        const double start = TapStartButton();
        // Just past the two seconds the start button takes to bring up the in-play screen.
        StepTo(start + 2.1);
        MoveTopLayer(1, 0);
        ASSERT_TRUE(PlayUntil([this] { return Shown(Screens().winCanvas); }, 8.0)) << "the level was not won";
        // Only compared, never dereferenced, since the won game may be gone once the next scene is
        // up.
        const GameManager* won = &Game();
        ASSERT_TRUE(TapButton(MainScreens::WIN_CONTINUE_BUTTON_NAME));
        ASSERT_TRUE(PlayUntil([&] { return GameManager::instance() != won && LobbyIsUp(); }, BOOT_TIMEOUT))
            << "the next level's lobby never came up";
    }

    // Reads the raw bytes past the stores. A file that is not there reads as an empty string.
    std::string OnDisk(const char* name) const {
        std::ifstream in(disk_->path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::set<std::string> FilesOnDisk() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(disk_->path())) {
            names.insert(entry.path().filename().string());
        }
        // The file that fills the disk belongs to the test, so it is left out of the comparison of
        // the game's own files.
        names.erase(TmpfsMount::FILLER);
        return names;
    }

    std::unique_ptr<TmpfsMount> disk_;
    int noticesShown = 0;
    std::string lastNotice;

  private:
    std::string noticeShown_;
};

TEST_P(SaveFailureTest, TheGamePlaysOnKeepsTheLastGoodFilesTellsThePlayerOnceAndSavesOnceItCan) {
    BootToLobby();
    WinAndGoOn();
    ASSERT_EQ(engine.playerData().saveError(), std::nullopt);
    // The last good state, taken after a win that was saved without an error; everything on disk
    // is held against it while saving fails.
    const std::string progress = OnDisk(engine::SaveStore::FILE_NAME);
    const std::string preferences = OnDisk(engine::PreferenceStore::FILE_NAME);
    const std::set<std::string> files = FilesOnDisk();
    const std::int32_t coins = CurrencyManager::instance()->GetSoftAmount();
    ASSERT_GT(coins, 0);

    Break();
    WinAndGoOn();
    EXPECT_EQ(noticesShown, 1) << "told once, though every coin and the win failed to save";
    EXPECT_EQ(lastNotice, "Progress could not be saved: " + Reason());
    EXPECT_EQ(engine.playerData().saveError(), Reason());
    // The level number goes from 1 to 2 with the win before the break and to 3 with this one.
    EXPECT_EQ(Levels().GetLevelNumber(), 3) << "the game went on to the next level";
    EXPECT_GT(CurrencyManager::instance()->GetSoftAmount(), coins);
    // Compared byte for byte, so a failed save may not even shorten the old file.
    EXPECT_EQ(OnDisk(engine::SaveStore::FILE_NAME), progress);
    EXPECT_EQ(OnDisk(engine::PreferenceStore::FILE_NAME), preferences);
    EXPECT_EQ(FilesOnDisk(), files) << "a failed save left a file behind";

    Repair();
    WinAndGoOn();
    EXPECT_EQ(engine.playerData().saveError(), std::nullopt);
    EXPECT_EQ(noticesShown, 1);
    engine::Log log;
    // New stores opened on the same folder see only what reached the disk, not what the running
    // game holds in memory.
    const engine::PreferenceStore storedPreferences(disk_->path(), log);
    const engine::SaveStore storedProgress(disk_->path(), log);
    EXPECT_EQ(storedPreferences.GetInt(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY, 0), 4);
    EXPECT_EQ(storedProgress.GetInt(CurrencyManager::SOFT_AMOUNT_KEY, 0),
              CurrencyManager::instance()->GetSoftAmount());
}

TEST_P(SaveFailureTest, SavingThatFailsAgainAfterItWorkedIsToldAgain) {
    BootToLobby();
    Break();
    WinAndGoOn();
    Repair();
    // This win saves successfully and so ends the first run of failures; without it the second
    // break would only continue a failure already told.
    WinAndGoOn();
    ASSERT_EQ(noticesShown, 1);
    Break();
    WinAndGoOn();
    EXPECT_EQ(noticesShown, 2);
}

INSTANTIATE_TEST_SUITE_P(Disks, SaveFailureTest,
                         ::testing::Values(Breakage::FullDisk, Breakage::ReadOnlyFolder),
                         [](const ::testing::TestParamInfo<Breakage>& disk) {
                             // Becomes part of the test's name, where GoogleTest accepts only
                             // letters, digits and underscores.
                             return disk.param == Breakage::FullDisk ? "FullDisk" : "ReadOnlyFolder";
                         });

}  // namespace
}  // namespace flow_testing
