/*
 * Checks what the two stores do at opening when their file is damaged, unreadable or missing. A
 * bad file is renamed to a ".bad-" name, never taken in part, and the values come from the backup
 * or, without a good one, from the defaults. A table of bad files runs through one test with and
 * without a backup. The later tests follow the backup through the next save and through a wipe,
 * where a mistake would lose good data or bring old data back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/store/FaultyFileOps.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveStore.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

// Lets one table and one set of helpers serve both store classes, which share no type here.
enum class StoreKind { Preferences, Save };

// Both stores keep an integer "level"; the backup holds 7, the bad files 4 next to what is wrong with them,
// so a file taken in part would show.
constexpr char GOOD_BACKUP[] = R"({"version":1,"ints":{"level":7}})";
constexpr std::int32_t BACKUP_LEVEL = 7;
// It differs from the 7 in the backup and the 4 in the bad files, so the level alone tells where a
// value came from.
constexpr std::int32_t DEFAULT_LEVEL = -1;

// The backup and the files kept aside have names that start with this one.
std::string FileName(StoreKind kind) {
    return kind == StoreKind::Preferences ? PreferenceStore::FILE_NAME : SaveStore::FILE_NAME;
}

// Opens the store, reads the level and closes it again.
std::int32_t LoadLevel(StoreKind kind, const TempFolder& folder, Log& log) {
    // The store is a temporary that is closed at the end of the statement, so the folder can be
    // looked at as soon as this returns.
    if (kind == StoreKind::Preferences) {
        return PreferenceStore(folder.path(), log).GetInt("level", DEFAULT_LEVEL);
    }
    return SaveStore(folder.path(), log).GetInt("level", DEFAULT_LEVEL);
}

class StoreBadFileTest : public ::testing::Test {
  protected:
    StoreBadFileTest() { log.AddSink(logged); }
    // The sink is destroyed before the log, so it is taken out first.
    ~StoreBadFileTest() override { log.RemoveSink(logged); }

    // Counts from the last Clear on and passes over entries of other levels.
    std::size_t Warnings() const {
        return static_cast<std::size_t>(
            std::count_if(logged.entries().begin(), logged.entries().end(),
                          [](const LogEntry& e) { return e.level == LogLevel::Warning; }));
    }

    Log log;
    CapturingLogSink logged;
};

// One row of the table: the store that has to refuse the file, and what the file holds.
struct BadFile {
    const char* name;
    StoreKind kind;
    // Nothing: a folder stands where the file should be, so it cannot be read.
    std::optional<std::string> contents;
};

// The same bytes every run, none of them a JSON document.
std::string RandomBytes() {
    std::string bytes(4096, '\0');
    std::uint32_t state = 12345;
    for (char& byte : bytes) {
        // The unsigned product wraps at 2^32, which is well defined, so the bytes are the same on
        // every platform. From 12345 the first state is 87628868, and its top byte is 5.
        state = state * 1664525u + 1013904223u;
        // The top byte is used because the low bits of such a generator repeat after a short
        // while.
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

// Nested deeper than any save the game writes; the reader must not run out of stack on it.
std::string DeepNesting(std::size_t depth) {
    // The brackets are balanced, so the text is proper JSON and only its depth and the array in
    // place of an integer are wrong.
    return R"({"version":1,"ints":{"level":)" + std::string(depth, '[') + std::string(depth, ']') + "}}";
}

// The numbers sit where a careless conversion would let them through: 2^32 cut to 32 bits is 0,
// -2147483649 is one below the lowest int32, and 2^64-1 read as signed is -1. 1e300 fits a double
// but not a float, and 1e400 fits neither. "floats" is a section of the preferences but unknown in
// a save.
const BadFile BAD_FILES[] = {
    {"random bytes", StoreKind::Save, RandomBytes()},
    {"arrays nested a hundred thousand deep", StoreKind::Save, DeepNesting(100000)},
    {"empty", StoreKind::Preferences, ""},
    {"truncated", StoreKind::Preferences, R"({"version":1,"ints":{"level":4,"coi)"},
    {"zero bytes", StoreKind::Save, std::string(64, '\0')},
    {"unreadable", StoreKind::Save, std::nullopt},
    {"an array at the top", StoreKind::Preferences, R"([{"version":1,"ints":{"level":4}}])"},
    {"no version", StoreKind::Preferences, R"({"ints":{"level":4}})"},
    {"a later version", StoreKind::Save, R"({"version":2,"ints":{"level":4}})"},
    {"a section that is not an object", StoreKind::Preferences,
     R"({"version":1,"ints":{"level":4},"floats":[1]})"},
    {"an unknown member", StoreKind::Save, R"({"version":1,"ints":{"level":4},"floats":{}})"},
    {"an integer as a string", StoreKind::Preferences, R"({"version":1,"ints":{"level":4,"coins":"5"}})"},
    {"an integer of 2^32", StoreKind::Preferences, R"({"version":1,"ints":{"level":4,"coins":4294967296}})"},
    {"an integer below int32", StoreKind::Save, R"({"version":1,"ints":{"level":4,"coins":-2147483649}})"},
    {"an integer beyond int64", StoreKind::Save,
     R"({"version":1,"ints":{"level":4,"coins":18446744073709551615}})"},
    {"an integer with a fraction", StoreKind::Save, R"({"version":1,"ints":{"level":4,"coins":2.5}})"},
    {"a float too big for a float", StoreKind::Preferences,
     R"({"version":1,"ints":{"level":4},"floats":{"v":1e300}})"},
    {"a number beyond a double", StoreKind::Preferences,
     R"({"version":1,"ints":{"level":4},"floats":{"v":1e400}})"},
    {"a float as a string", StoreKind::Preferences,
     R"({"version":1,"ints":{"level":4},"floats":{"v":"0.5"}})"},
    {"a string as a number", StoreKind::Preferences,
     R"({"version":1,"ints":{"level":4},"strings":{"name":5}})"},
    {"a bool as a number", StoreKind::Save, R"({"version":1,"ints":{"level":4},"bools":{"tutorialDone":1}})"},
    {"a key in two sections", StoreKind::Save, R"({"version":1,"ints":{"level":4},"bools":{"level":true}})"},
};

void PlaceBadFile(const BadFile& bad, const TempFolder& folder) {
    if (bad.contents) {
        folder.Write(FileName(bad.kind), *bad.contents);
    } else {
        // A folder of that name exists but cannot be read as a file, which also works when the
        // tests run as root, unlike taking away permissions.
        std::filesystem::create_directory(folder / FileName(bad.kind));
    }
}

TEST_F(StoreBadFileTest, ABadFileIsKeptAsideAndTheBackupOrTheDefaultsAreLoaded) {
    for (const bool withBackup : {false, true}) {
        for (const BadFile& bad : BAD_FILES) {
            SCOPED_TRACE(std::string(bad.name) +
                         (withBackup ? ", with a good backup" : ", without a backup"));
            // Each row gets its own folder, so files kept aside for one row are not counted for
            // the next.
            TempFolder folder;
            const std::string name = FileName(bad.kind);
            PlaceBadFile(bad, folder);
            if (withBackup) {
                folder.Write(name + ".bak", GOOD_BACKUP);
            }
            // The log is shared by all rows, and the count below is meant for this one alone.
            logged.Clear();

            // A 4 here would mean that part of the bad file was used.
            EXPECT_EQ(LoadLevel(bad.kind, folder, log), withBackup ? BACKUP_LEVEL : DEFAULT_LEVEL);
            EXPECT_EQ(Warnings(), 1u);

            const std::set<std::string> kept = folder.Names(name + ".bad-");
            // This has to stop the test when it fails, since the first name is read below.
            ASSERT_EQ(kept.size(), 1u);
            // The bad file is moved, not copied, so the normal name is free for the next save.
            EXPECT_FALSE(folder.Has(name));
            if (bad.contents) {
                // What is kept aside is the file byte for byte, with nothing repaired.
                EXPECT_EQ(folder.Read(*kept.begin()), *bad.contents);
            } else {
                EXPECT_TRUE(std::filesystem::is_directory(folder / *kept.begin()));
            }
            if (withBackup) {
                // Loading from the backup must not use it up or rewrite it.
                EXPECT_EQ(folder.Read(name + ".bak"), GOOD_BACKUP);
            }
        }
    }
}

TEST_F(StoreBadFileTest, ABadBackupIsKeptAsideTooAndTheDefaultsAreLoaded) {
    TempFolder folder;
    // The first text is cut off, while the second is valid JSON that is not an object; both count
    // as bad.
    folder.Write(PreferenceStore::FILE_NAME, "{");
    folder.Write(std::string(PreferenceStore::FILE_NAME) + ".bak", "[]");

    EXPECT_EQ(LoadLevel(StoreKind::Preferences, folder, log), DEFAULT_LEVEL);
    // One warning covers both files.
    EXPECT_EQ(Warnings(), 1u);
    // The two prefixes do not overlap, so each count stands for one of the files.
    EXPECT_EQ(folder.Names("preferences.json.bad-").size(), 1u);
    EXPECT_EQ(folder.Names("preferences.json.bak.bad-").size(), 1u);
    EXPECT_FALSE(folder.Has(PreferenceStore::FILE_NAME));
    EXPECT_FALSE(folder.Has(std::string(PreferenceStore::FILE_NAME) + ".bak"));
}

TEST_F(StoreBadFileTest, AFirstRunLoadsTheDefaultsAndLogsNothing) {
    TempFolder folder;
    EXPECT_EQ(LoadLevel(StoreKind::Preferences, folder, log), DEFAULT_LEVEL);
    EXPECT_EQ(LoadLevel(StoreKind::Save, folder, log), DEFAULT_LEVEL);
    EXPECT_TRUE(logged.entries().empty());
    // Opening and closing a store without a change leaves no file behind.
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(StoreBadFileTest, AMissingFileWithABackupLoadsTheBackupWithAWarning) {
    TempFolder folder;
    folder.Write(std::string(SaveStore::FILE_NAME) + ".bak", GOOD_BACKUP);
    EXPECT_EQ(LoadLevel(StoreKind::Save, folder, log), BACKUP_LEVEL);
    // A game killed between moving the old file to the backup and moving the new one in place
    // leaves just this state, so it is not taken for a first run.
    EXPECT_EQ(Warnings(), 1u);
    EXPECT_TRUE(folder.Names("save.json.bad-").empty());
}

TEST_F(StoreBadFileTest, AFileKeptAsideNeverReplacesAnEarlierOne) {
    TempFolder folder;
    const std::string contents[] = {"first", "second", "third"};
    // The three loads follow each other at once, so the names for files kept aside must differ
    // even within a moment.
    for (const std::string& bad : contents) {
        folder.Write(SaveStore::FILE_NAME, bad);
        LoadLevel(StoreKind::Save, folder, log);
    }
    // The contents are compared because the names are not fixed; a file that was replaced would be
    // missing from the set.
    std::set<std::string> kept;
    for (const std::string& name : folder.Names("save.json.bad-")) {
        kept.insert(folder.Read(name));
    }
    EXPECT_EQ(kept, (std::set<std::string>{"first", "second", "third"}));
}

TEST_F(StoreBadFileTest, TheBackupThatWasLoadedStaysTheBackupAfterTheNextSave) {
    TempFolder folder;
    folder.Write(SaveStore::FILE_NAME, "{");
    folder.Write(std::string(SaveStore::FILE_NAME) + ".bak", GOOD_BACKUP);
    {
        SaveStore store(folder.path(), log);
        // The bad file has been moved away by now, so this save has no old version to turn into a
        // backup and must leave the existing one alone.
        EXPECT_TRUE(store.SetBool("tutorialDone", true));
    }
    // The backup takes the place of the file just saved, so that opening a store shows what it
    // holds. The new key must be missing from it.
    std::filesystem::rename(folder / "save.json.bak", folder / "save.json");
    const SaveStore previous(folder.path(), log);
    EXPECT_EQ(previous.GetInt("level", DEFAULT_LEVEL), BACKUP_LEVEL);
    EXPECT_FALSE(previous.HasKey("tutorialDone"));
}

TEST_F(StoreBadFileTest, ABadFileThatCannotBeKeptAsideNeverBecomesTheBackup) {
    TempFolder folder;
    folder.Write(SaveStore::FILE_NAME, "{");
    folder.Write(std::string(SaveStore::FILE_NAME) + ".bak", GOOD_BACKUP);
    FaultyFileOps ops;
    // The first rename is the one that would keep the bad file aside, so "{" stays under the
    // normal name.
    ops.FailAt(FileStep::Rename);
    SaveStore store(folder.path(), log, ops);
    EXPECT_EQ(store.GetInt("level", DEFAULT_LEVEL), BACKUP_LEVEL);
    EXPECT_EQ(Warnings(), 1u);

    // A normal save would move the present file over the backup. Here that file is known to be
    // bad, and the good backup would be lost.
    EXPECT_TRUE(store.SetBool("tutorialDone", true));
    EXPECT_EQ(folder.Read("save.json.bak"), GOOD_BACKUP);
    EXPECT_TRUE(SaveStore(folder.path(), log).GetBool("tutorialDone", false));
}

// A wiped store takes its backup with it: when its file is damaged later, the wiped values do not come back.
TEST_F(StoreBadFileTest, AWipedStoreCannotComeBackFromItsBackup) {
    for (const StoreKind kind : {StoreKind::Preferences, StoreKind::Save}) {
        SCOPED_TRACE(FileName(kind));
        const TempFolder folder;
        if (kind == StoreKind::Preferences) {
            PreferenceStore store(folder.path(), log);
            // Two saves are needed before the wipe, so that a backup with the old level exists.
            for (const std::int32_t level : {BACKUP_LEVEL, BACKUP_LEVEL + 1}) {
                store.SetInt("level", level);
                ASSERT_TRUE(store.Save());
            }
            store.DeleteAll();
            EXPECT_TRUE(store.Save());
        } else {
            SaveStore store(folder.path(), log);
            store.SetInt("level", BACKUP_LEVEL);
            // Each call saves, so the backup holds the first level after this one.
            store.SetInt("level", BACKUP_LEVEL + 1);
            EXPECT_TRUE(store.DeleteAll());
        }
        EXPECT_FALSE(folder.Has(FileName(kind) + ".bak"));
        // An empty file counts as damaged and sends the store to its backup. Had that survived the
        // wipe, the old level would load here.
        folder.Write(FileName(kind), "");
        EXPECT_EQ(LoadLevel(kind, folder, log), DEFAULT_LEVEL);
    }
}

}  // namespace
}  // namespace engine::testing
