/*
 * Breaks a save at each of its steps and checks what a later run finds. A save writes a temporary
 * file, moves the old file to the backup, moves the new one in place and syncs the folder, so the
 * old or the new version is whole at any point. The tests are typed: each runs once for the
 * preferences and once for the save, with a change description giving the old state, the change
 * and a text form for comparing. The old state is written with the real file operations, and only
 * the store under test gets the faulty ones.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/store/FaultyFileOps.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveFailure.h"
#include "engine/store/SaveStore.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

// What each store holds before and after the change whose save is broken. The change touches several keys
// at once, so that a half-written save would show.
struct PreferenceChange {
    using Store = PreferenceStore;
    // Tells the fault test whether a ".bak" file belongs in the folder once the change is saved.
    static constexpr bool KEEPS_BACKUP = true;
    static void WriteOld(Store& store) {
        store.SetInt("level", 3);
        store.SetString("name", "Ann");
        store.SetFloat("volume", 0.5f);
        store.Save();
    }
    // Changes one key, deletes one and adds one, then saves them together; the result is that of
    // this single save.
    static bool ChangeToNew(Store& store) {
        store.SetInt("level", 4);
        store.DeleteKey("name");
        store.SetFloat("music", 0.25f);
        return store.Save();
    }
    // Missing keys show as their fallbacks. The new state reads "level=4 name=- volume=0.500000
    // music=0.250000".
    static std::string Snapshot(const Store& store) {
        return "level=" + std::to_string(store.GetInt("level", -1)) +
               " name=" + store.GetString("name", "-") +
               " volume=" + std::to_string(store.GetFloat("volume", -1.0f)) +
               " music=" + std::to_string(store.GetFloat("music", -1.0f));
    }
};

struct SaveChange {
    using Store = SaveStore;
    // The change is a wipe, which takes the backup with it.
    static constexpr bool KEEPS_BACKUP = false;
    // Each of these calls saves on its own, so a backup is already there when the wipe begins.
    static void WriteOld(Store& store) {
        store.SetInt("level", 3);
        store.SetInt("coins", 120);
        store.SetBool("tutorialDone", true);
    }
    // This store saves after each single change, so the wipe is what alters several keys in one
    // save. Its snapshot is then "level=-1 coins=-1 tutorialDone=0".
    static bool ChangeToNew(Store& store) { return store.DeleteAll(); }
    static std::string Snapshot(const Store& store) {
        return "level=" + std::to_string(store.GetInt("level", -1)) +
               " coins=" + std::to_string(store.GetInt("coins", -1)) +
               " tutorialDone=" + std::to_string(store.GetBool("tutorialDone", false));
    }
};

// The base class depends on the parameter, so the tests reach the members through "this->" or
// TestFixture.
template <typename Change>
class StoreSaveFaultTest : public ::testing::Test {
  protected:
    using Store = typename Change::Store;

    StoreSaveFaultTest() { log.AddSink(logged); }
    ~StoreSaveFaultTest() override { log.RemoveSink(logged); }

    static void WriteOld(const TempFolder& folder) {
        // A log without the sink, so warnings from preparing or reading the folder are not counted
        // against the save under test.
        Log quiet;
        Store store(folder.path(), quiet);
        // Keys left by an earlier change, such as "music", have to go, since the snapshot must
        // equal the old state again.
        store.DeleteAll();
        Change::WriteOld(store);
    }

    // What a new store object finds on disk.
    static std::string Reload(const TempFolder& folder) {
        Log quiet;
        const Store store(folder.path(), quiet);
        return Change::Snapshot(store);
    }

    std::size_t Warnings() const {
        return static_cast<std::size_t>(
            std::count_if(logged.entries().begin(), logged.entries().end(),
                          [](const LogEntry& e) { return e.level == LogLevel::Warning; }));
    }

    Log log;
    CapturingLogSink logged;
};

using Changes = ::testing::Types<PreferenceChange, SaveChange>;
// Runs each typed test below for both changes.
TYPED_TEST_SUITE(StoreSaveFaultTest, Changes);

struct Fault {
    const char* name;
    std::function<void(FaultyFileOps&)> inject;
    // Whether the new version is already in place when the step fails.
    bool newInPlace;
};

TYPED_TEST(StoreSaveFaultTest, AFailedStepReportsFailureAndLeavesTheOldVersionWhole) {
    // The first rename, number 0, moves the old file to the backup, and number 1 moves the new
    // file in place. Only the sync of the folder comes after both, so it is the one failure where
    // the new version is already there.
    const Fault faults[] = {
        {"opening the temporary file", [](FaultyFileOps& ops) { ops.FailAt(FileStep::Open); }, false},
        {"writing", [](FaultyFileOps& ops) { ops.FailAt(FileStep::Write); }, false},
        {"a short write, then a full disk", [](FaultyFileOps& ops) { ops.ShortWriteThenFail(); }, false},
        {"flushing", [](FaultyFileOps& ops) { ops.FailAt(FileStep::Flush); }, false},
        {"syncing the file", [](FaultyFileOps& ops) { ops.FailAt(FileStep::Sync); }, false},
        {"closing", [](FaultyFileOps& ops) { ops.FailAt(FileStep::Close); }, false},
        {"moving the old version to .bak", [](FaultyFileOps& ops) { ops.FailAt(FileStep::Rename, 0); },
         false},
        {"moving the new version in place", [](FaultyFileOps& ops) { ops.FailAt(FileStep::Rename, 1); },
         false},
        {"syncing the folder", [](FaultyFileOps& ops) { ops.FailAt(FileStep::SyncFolder); }, true},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        TempFolder folder;
        this->WriteOld(folder);
        const std::string oldState = this->Reload(folder);
        this->logged.Clear();
        std::string newState;
        {
            // Declared before the store and so destroyed after it, because the store still saves
            // through it while closing.
            FaultyFileOps ops;
            fault.inject(ops);
            typename TestFixture::Store store(folder.path(), this->log, ops);
            EXPECT_FALSE(TypeParam::ChangeToNew(store));
            EXPECT_EQ(this->Warnings(), 1u);
            // The reason has to be readable while the store is still open and the change unsaved.
            EXPECT_TRUE(store.file().saveError()) << "no reason given";
            newState = TypeParam::Snapshot(store);
            // If both states looked the same, the comparisons below would prove nothing.
            ASSERT_NE(newState, oldState);
            // The store is still open, so this shows the disk before the second try that comes
            // with closing.
            EXPECT_EQ(this->Reload(folder), fault.newInPlace ? newState : oldState);
        }
        // The store kept the change and saved it when it closed, the fault being gone by then.
        EXPECT_EQ(this->Reload(folder), newState);
        // The comparison is exact: a temporary file or one kept aside would make it fail.
        std::set<std::string> files{TestFixture::Store::FILE_NAME};
        if (TypeParam::KEEPS_BACKUP) {
            files.insert(std::string(TestFixture::Store::FILE_NAME) + ".bak");
        }
        EXPECT_EQ(folder.Names(), files);
    }
}

TYPED_TEST(StoreSaveFaultTest, AGameKilledAtAnyPointOfASaveFindsTheOldOrTheNewVersion) {
    bool completed = false;
    // The kill moves one operation further in each round. The loop ends when the change reports
    // success, which means the kill point lies behind the last operation of the save.
    for (int operation = 0; !completed; ++operation) {
        // Keeps the loop from running forever if the change never succeeds.
        ASSERT_LT(operation, 50) << "the save never completed";
        SCOPED_TRACE("killed at operation " + std::to_string(operation));
        TempFolder folder;
        this->WriteOld(folder);
        const std::string oldState = this->Reload(folder);
        std::string newState;
        {
            FaultyFileOps ops;
            ops.KillAt(operation);
            typename TestFixture::Store store(folder.path(), this->log, ops);
            completed = TypeParam::ChangeToNew(store);
            // This is read from memory, so it is the new state even when nothing reached the disk.
            // Closing the store then cannot save either, as the kill lasts.
            newState = TypeParam::Snapshot(store);
        }
        const std::string found = this->Reload(folder);
        if (completed) {
            EXPECT_EQ(found, newState);
        } else {
            // Either version is right, depending on how far the save got; a mixture or the
            // defaults would match neither.
            EXPECT_TRUE(found == oldState || found == newState) << found;
        }
        // Whatever the killed save left behind, the next run clears away and saves and loads as usual.
        this->WriteOld(folder);
        EXPECT_EQ(this->Reload(folder), oldState);
        // The prefix finds temporary files of any number, so none may be left from the killed save
        // or the one after it.
        EXPECT_EQ(folder.Names(std::string(TestFixture::Store::FILE_NAME) + ".tmp"), std::set<std::string>{});
    }
}

TYPED_TEST(StoreSaveFaultTest, ASaveNeverWritesIntoAnotherWritersTemporaryFile) {
    TempFolder folder;
    this->WriteOld(folder);
    // Opened before the other file is put there, so clearing up at opening cannot remove it.
    typename TestFixture::Store store(folder.path(), this->log);
    // Another game on the folder has a save under way in the name this one would take first.
    const std::string theirs =
        std::string(TestFixture::Store::FILE_NAME) + ".tmp-" + std::to_string(::getpid()) + "-0";
    folder.Write(theirs, "half a save");
    // The name is taken, so the save has to go on under another one and still succeed.
    EXPECT_TRUE(TypeParam::ChangeToNew(store));
    EXPECT_EQ(folder.Read(theirs), "half a save");
    EXPECT_EQ(this->Reload(folder), TypeParam::Snapshot(store));
}

TYPED_TEST(StoreSaveFaultTest, ASaveThatFailsSaysWhyUntilASaveWorks) {
    TempFolder folder;
    this->WriteOld(folder);
    FaultyFileOps ops;
    typename TestFixture::Store store(folder.path(), this->log, ops);
    EXPECT_EQ(store.file().saveError(), std::nullopt);
    // The first write puts out half its bytes and the next one fails, so the reason must come from
    // the later error, not from the short count.
    ops.ShortWriteThenFail();
    EXPECT_FALSE(TypeParam::ChangeToNew(store));
    EXPECT_EQ(store.file().saveError(), "the disk is full");
    // The fault is used up by now, so saving through the same store works again and has to clear
    // the reason.
    TypeParam::WriteOld(store);
    EXPECT_EQ(store.file().saveError(), std::nullopt);
}

TEST(SaveFailureReasonTest, ThePlayerIsToldWhyInPlainWords) {
    // A used-up quota is told to the player in the same words as a full disk.
    const std::pair<int, const char*> cases[] = {
        {ENOSPC, "the disk is full"},       {EDQUOT, "the disk is full"},
        {EROFS, "the folder is read-only"}, {EACCES, "the folder may not be written to"},
        {EIO, "input/output error"},
    };
    for (const auto& [code, reason] : cases) {
        EXPECT_EQ(SaveFailureReason(std::error_code(code, std::system_category())), reason) << code;
    }
    // This code belongs to the generic category and those above to the system one, so the reason
    // may not depend on the category.
    EXPECT_EQ(SaveFailureReason(std::make_error_code(std::errc::no_space_on_device)), "the disk is full");
}

TYPED_TEST(StoreSaveFaultTest, ShortWritesAreCompleted) {
    TempFolder folder;
    this->WriteOld(folder);
    FaultyFileOps ops;
    // Of 100 bytes the first write puts out 50 and reports no error, so the store has to look at
    // the count and go on with the rest.
    ops.ShortWrites();
    std::string newState;
    {
        typename TestFixture::Store store(folder.path(), this->log, ops);
        EXPECT_TRUE(TypeParam::ChangeToNew(store));
        newState = TypeParam::Snapshot(store);
    }
    EXPECT_EQ(this->Reload(folder), newState);
    // A short write that is made up for is not a failure, so the player is not warned.
    EXPECT_EQ(this->Warnings(), 0u);
}

}  // namespace
}  // namespace engine::testing
