/*
 * Checks the store for the game's progress, which saves within each changing call and returns
 * whether that worked. The tests leave the first store open and read the folder through a second
 * one, so that nothing can depend on the first being closed. Faulty file operations show that a
 * failed change is kept for the next save, and that a call that changes nothing writes nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/store/FaultyFileOps.h"
#include "engine/store/SaveStore.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

class SaveStoreTest : public ::testing::Test {
  protected:
    SaveStoreTest() { log.AddSink(logged); }
    // The sink is destroyed before the log, so the log must let go of it here.
    ~SaveStoreTest() override { log.RemoveSink(logged); }

    TempFolder folder;
    Log log;
    CapturingLogSink logged;
};

TEST_F(SaveStoreTest, EveryChangeIsOnDiskAtOnce) {
    SaveStore store(folder.path(), log);
    EXPECT_TRUE(store.SetBool("tutorialDone", true));
    // A stored false has to differ from a missing key, which is why it is read back below with
    // true as the fallback.
    EXPECT_TRUE(store.SetBool("soundOff", false));
    EXPECT_TRUE(store.SetInt("lowest", std::numeric_limits<std::int32_t>::min()));
    EXPECT_TRUE(store.SetInt("highest", std::numeric_limits<std::int32_t>::max()));

    // A second store opened while the first is still open (as after a kill) sees all of it.
    const SaveStore reloaded(folder.path(), log);
    EXPECT_TRUE(reloaded.GetBool("tutorialDone", false));
    EXPECT_TRUE(reloaded.HasKey("soundOff"));
    EXPECT_FALSE(reloaded.GetBool("soundOff", true));
    EXPECT_EQ(reloaded.GetInt("lowest", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reloaded.GetInt("highest", 0), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(reloaded.GetInt("missing", 42), 42);
    EXPECT_TRUE(logged.entries().empty());
}

TEST_F(SaveStoreTest, DeletionsAreOnDiskAtOnce) {
    SaveStore store(folder.path(), log);
    store.SetInt("level", 3);
    store.SetBool("tutorialDone", true);

    EXPECT_TRUE(store.DeleteKey("level"));
    // A fresh store is opened for each check, so it shows what the disk holds right after the
    // call.
    EXPECT_FALSE(SaveStore(folder.path(), log).HasKey("level"));
    EXPECT_TRUE(SaveStore(folder.path(), log).HasKey("tutorialDone"));

    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(SaveStore(folder.path(), log).HasKey("tutorialDone"));
}

TEST_F(SaveStoreTest, AKeyHoldsOneTypeAtATime) {
    SaveStore store(folder.path(), log);
    store.SetBool("level", true);
    store.SetInt("level", 5);
    const SaveStore reloaded(folder.path(), log);
    EXPECT_EQ(reloaded.GetInt("level", 0), 5);
    // The bool stored first was true, so a leftover would show as true here.
    EXPECT_FALSE(reloaded.GetBool("level", false));
}

TEST_F(SaveStoreTest, TheBackupHoldsThePreviousVersion) {
    {
        SaveStore store(folder.path(), log);
        store.SetInt("level", 1);
        // Each call is a save of its own, so no more is needed to get a version 1 in the backup
        // and a version 2 in the file.
        store.SetInt("level", 2);
    }
    TempFolder previous;
    // Under the normal name in a folder of its own, the backup is read as a main file.
    previous.Write(SaveStore::FILE_NAME, folder.Read(std::string(SaveStore::FILE_NAME) + ".bak"));
    EXPECT_EQ(SaveStore(previous.path(), log).GetInt("level", 0), 1);
    EXPECT_EQ(SaveStore(folder.path(), log).GetInt("level", 0), 2);
}

TEST_F(SaveStoreTest, AChangeThatCouldNotBeSavedGoesWithTheNextOne) {
    FaultyFileOps ops;
    // Only the first opening for writing fails, so the second change below can be saved.
    ops.FailAt(FileStep::Open);
    SaveStore store(folder.path(), log, ops);
    // The call reports the failure, but the store keeps the 2 in memory.
    EXPECT_FALSE(store.SetInt("level", 2));
    EXPECT_EQ(logged.entries().size(), 1u);
    EXPECT_FALSE(SaveStore(folder.path(), log).HasKey("level"));

    // A save writes everything the store holds, so this one carries the level along.
    EXPECT_TRUE(store.SetBool("tutorialDone", true));
    const SaveStore reloaded(folder.path(), log);
    EXPECT_EQ(reloaded.GetInt("level", 0), 2);
    EXPECT_TRUE(reloaded.GetBool("tutorialDone", false));
}

TEST_F(SaveStoreTest, SettingTheSameValueWritesNothing) {
    {
        SaveStore store(folder.path(), log);
        store.SetInt("level", 2);
    }
    FaultyFileOps ops;
    {
        SaveStore store(folder.path(), log, ops);
        // Nothing has to be written, and that counts as success. The same goes for deleting a key
        // that is not there.
        EXPECT_TRUE(store.SetInt("level", 2));
        EXPECT_TRUE(store.DeleteKey("missing"));
    }
    EXPECT_EQ(ops.operations(), 0);
}

}  // namespace
}  // namespace engine::testing
