/*
 * Checks that preferences survive a reload, that they are written only by Save or when the store
 * closes, and that the file before the last save stays as a backup. A test usually changes one
 * store in an inner block, whose end closes it, and then opens a new store on the same folder to
 * see what is really on disk. A sink collects the log, so tests can also check that nothing was
 * reported.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/store/FaultyFileOps.h"
#include "engine/store/PreferenceStore.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

class PreferenceStoreTest : public ::testing::Test {
  protected:
    PreferenceStoreTest() { log.AddSink(logged); }
    // The sink is a member destroyed before the log, so it has to be taken out of the log first.
    ~PreferenceStoreTest() override { log.RemoveSink(logged); }

    TempFolder folder;
    Log log;
    CapturingLogSink logged;
};

TEST_F(PreferenceStoreTest, EveryTypeComesBackExactlyAfterAReload) {
    // The smallest and largest floats and a third only come back equal if enough digits are
    // written; a float can need nine significant ones.
    constexpr float TINY = std::numeric_limits<float>::denorm_min();
    constexpr float LARGEST = std::numeric_limits<float>::max();
    // Quotes, a line break, a tab, a backslash and characters of several bytes all have to be
    // escaped or passed through unchanged.
    const std::string text = "Zoë's \"cake\"\n\t\\ 🍰";
    {
        PreferenceStore store(folder.path(), log);
        store.SetInt("lowest", std::numeric_limits<std::int32_t>::min());
        store.SetInt("highest", std::numeric_limits<std::int32_t>::max());
        store.SetFloat("tiny", TINY);
        store.SetFloat("largest", -LARGEST);
        store.SetFloat("third", 1.0f / 3.0f);
        store.SetString("text", text);
        store.SetString("empty", "");
        store.SetInt("a.key \"with\" dots", 1);
        EXPECT_TRUE(store.Save());
    }
    const PreferenceStore store(folder.path(), log);
    EXPECT_EQ(store.GetInt("lowest"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetInt("highest"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.GetFloat("tiny"), TINY);
    EXPECT_EQ(store.GetFloat("largest"), -LARGEST);
    EXPECT_EQ(store.GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(store.GetString("text"), text);
    // An empty string is a stored value: the key exists and the fallback is not used.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetInt("a.key \"with\" dots"), 1);
    EXPECT_TRUE(logged.entries().empty());
}

TEST_F(PreferenceStoreTest, MissingKeysGiveTheFallback) {
    const PreferenceStore store(folder.path(), log);
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_EQ(store.GetInt("volume"), 0);
    EXPECT_EQ(store.GetInt("volume", 5), 5);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("volume", "loud"), "loud");
}

TEST_F(PreferenceStoreTest, AKeyHoldsOneTypeAtATime) {
    {
        PreferenceStore store(folder.path(), log);
        store.SetInt("volume", 3);
        // The float replaces the integer under the same key. Reading it as an integer gives the
        // fallback -1, not 0.75 cut down to 0.
        store.SetFloat("volume", 0.75f);
        EXPECT_EQ(store.GetInt("volume", -1), -1);
        EXPECT_EQ(store.GetFloat("volume"), 0.75f);
    }
    // The same must hold after a reload, so the old integer may not have stayed in the file.
    const PreferenceStore store(folder.path(), log);
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetString("volume", "none"), "none");
    EXPECT_EQ(store.GetFloat("volume"), 0.75f);
}

TEST_F(PreferenceStoreTest, ChangesReachTheDiskOnSaveOrWhenTheStoreCloses) {
    PreferenceStore first(folder.path(), log);
    first.SetInt("music", 1);
    // The temporary store reads only the disk, where the change held by "first" has not arrived
    // yet.
    EXPECT_FALSE(PreferenceStore(folder.path(), log).HasKey("music"));
    EXPECT_TRUE(first.Save());
    EXPECT_EQ(PreferenceStore(folder.path(), log).GetInt("music"), 1);

    {
        PreferenceStore second(folder.path(), log);
        second.SetInt("music", 0);
    }
    // The fallback is -1 here, so a stored 0 can be told from a missing key.
    EXPECT_EQ(PreferenceStore(folder.path(), log).GetInt("music", -1), 0);
}

TEST_F(PreferenceStoreTest, NothingIsWrittenWithoutAChange) {
    {
        PreferenceStore store(folder.path(), log);
        store.SetInt("music", 1);
    }
    // Declared outside the block so that the count can be read after the store has closed, which
    // is when a pending change would be written.
    FaultyFileOps ops;
    {
        PreferenceStore store(folder.path(), log, ops);
        // The value equals the one on disk, so it is no change. Save then reports success without
        // even opening a temporary file.
        store.SetInt("music", 1);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(ops.operations(), 0);
}

TEST_F(PreferenceStoreTest, DeletionsArePersisted) {
    {
        PreferenceStore store(folder.path(), log);
        store.SetInt("music", 1);
        store.SetFloat("volume", 0.5f);
        store.SetString("name", "Ann");
    }
    {
        PreferenceStore store(folder.path(), log);
        // There is no call to Save: closing the store has to write a deletion just as it writes a
        // new value.
        store.DeleteKey("music");
    }
    {
        PreferenceStore store(folder.path(), log);
        EXPECT_FALSE(store.HasKey("music"));
        EXPECT_TRUE(store.HasKey("volume"));
        store.DeleteAll();
    }
    const PreferenceStore store(folder.path(), log);
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_FALSE(store.HasKey("name"));
}

TEST_F(PreferenceStoreTest, TheBackupHoldsThePreviousVersion) {
    {
        PreferenceStore store(folder.path(), log);
        store.SetInt("level", 1);
        EXPECT_TRUE(store.Save());
        // The second save moves the file with level 1 to the backup before the one with level 2
        // takes its place.
        store.SetInt("level", 2);
        EXPECT_TRUE(store.Save());
    }
    // The backup is copied into another folder under the normal name, so that a store reads it as
    // its main file.
    TempFolder previous;
    previous.Write(PreferenceStore::FILE_NAME, folder.Read(std::string(PreferenceStore::FILE_NAME) + ".bak"));
    EXPECT_EQ(PreferenceStore(previous.path(), log).GetInt("level"), 1);
    EXPECT_EQ(PreferenceStore(folder.path(), log).GetInt("level"), 2);
}

TEST_F(PreferenceStoreTest, AFloatThatIsNotFiniteIsRefused) {
    {
        PreferenceStore store(folder.path(), log);
        store.SetFloat("volume", 0.5f);
        // JSON has no number for either value. Each call is refused with one log entry, two in
        // all, and the 0.5 from before stays.
        store.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("volume", std::numeric_limits<float>::infinity());
        EXPECT_EQ(store.GetFloat("volume"), 0.5f);
    }
    EXPECT_EQ(logged.entries().size(), 2u);
    EXPECT_EQ(PreferenceStore(folder.path(), log).GetFloat("volume"), 0.5f);
}

TEST_F(PreferenceStoreTest, BrokenUtf8IsSavedWithReplacementCharacters) {
    {
        PreferenceStore store(folder.path(), log);
        // The byte FF can never occur in UTF-8.
        store.SetString("name", "Ann\xff");
        EXPECT_TRUE(store.Save());
    }
    // EF BF BD is U+FFFD, the replacement character: one bad byte became these three, and the rest
    // of the name is unchanged.
    EXPECT_EQ(PreferenceStore(folder.path(), log).GetString("name"), "Ann\xEF\xBF\xBD");
    EXPECT_TRUE(logged.entries().empty());
}

}  // namespace
}  // namespace engine::testing
