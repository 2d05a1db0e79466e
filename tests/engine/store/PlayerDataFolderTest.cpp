/*
 * Checks where the player's data folder comes from and how long it lives. The folder is taken from
 * a given profile path, made as a temporary folder, or found on the desktop through a lookup
 * callback with HOME as the fallback. The tests use real folders under a TempFolder and look at
 * the disk after each step. The desktop tests also change the environment of the test process
 * itself, through a scope guard that puts the old value back before the next case runs.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/null/HeadlessPlayerDataFolder.h"
#include "engine/store/DesktopDataFolder.h"
#include "engine/store/PlayerDataFolder.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

TEST(PlayerDataFolderTest, AProfileFolderIsCreatedAndMadeAbsolute) {
    const TempFolder root;
    const fs::path wanted = root / "profiles" / "anna";
    // Neither "profiles" nor "anna" exists yet, so the parent has to be created too. The path goes
    // in relative to the working directory, and the next check fails unless it comes back
    // absolute.
    const PlayerDataFolder folder = PlayerDataFolder::At(fs::relative(wanted));
    EXPECT_EQ(folder.path(), wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_FALSE(folder.temporary());
}

TEST(PlayerDataFolderTest, AFileWhereTheFolderShouldBeIsAClearError) {
    const TempFolder root;
    root.Write("profile", "not a folder");
    try {
        PlayerDataFolder::At(root / "profile");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        // The message has to name the whole path that is in the way, not just say that something
        // failed.
        EXPECT_NE(std::string(error.what()).find((root / "profile").string()), std::string::npos)
            << error.what();
    }
    // Here the file stands in for a parent folder, so nothing can be created below it.
    EXPECT_THROW(PlayerDataFolder::At(root / "profile" / "below"), std::runtime_error);
}

TEST(PlayerDataFolderTest, ATemporaryFolderIsFreshAndGoesAwayWithItsLastOwner) {
    // Both paths are kept outside the block, because they are checked after the owners are gone.
    fs::path first;
    fs::path second;
    {
        PlayerDataFolder a = PlayerDataFolder::CreateTemporary();
        PlayerDataFolder b = PlayerDataFolder::CreateTemporary();
        first = a.path();
        second = b.path();
        EXPECT_NE(first, second);
        EXPECT_TRUE(fs::is_directory(first));
        EXPECT_TRUE(fs::is_empty(first));
        EXPECT_TRUE(a.temporary());

        // The move hands the folder over: the first one now lives as long as "moved", not "a". The
        // second one goes to "gone", which dies at the end of its own braces, so one folder must
        // vanish while the other stays.
        PlayerDataFolder moved = std::move(a);
        { const PlayerDataFolder gone = std::move(b); }
        EXPECT_FALSE(fs::exists(second));
        EXPECT_TRUE(fs::exists(first));
        // With a file inside, removing the folder only works if its contents are removed as well.
        std::ofstream(first / "save.json") << "{}";
    }
    EXPECT_FALSE(fs::exists(first));
}

TEST(PlayerDataFolderTest, AHeadlessRunUsesTheProfileOrAFreshTemporaryFolder) {
    const TempFolder root;
    // With a profile given, the run stays on that path and the folder is not marked temporary;
    // only the call without one below may make a temporary folder.
    const PlayerDataFolder profile = HeadlessPlayerDataFolder::Resolve(root / "profile");
    EXPECT_EQ(profile.path(), root / "profile");
    EXPECT_FALSE(profile.temporary());

    const PlayerDataFolder temporary = HeadlessPlayerDataFolder::Resolve(std::nullopt);
    EXPECT_TRUE(temporary.temporary());
    EXPECT_TRUE(fs::is_directory(temporary.path()));
}

// Sets an environment variable (or takes it away) for one test and puts the old value back afterwards.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before the variable is changed, since setenv and
        // unsetenv can make the pointer from getenv invalid.
        if (const char* old = ::getenv(name)) {
            old_ = old;
        }
        Set(value);
    }
    // A copy would put the old value back a second time, at the wrong moment.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    // A variable that was unset before is unset again, not left behind as an empty one.
    ~ScopedVariable() { Set(old_ ? old_->c_str() : nullptr); }

  private:
    // Null takes the variable away, while "" sets it to an empty value; the tests need both cases.
    void Set(const char* value) {
        if (value != nullptr) {
            ::setenv(name_, value, 1);
        } else {
            ::unsetenv(name_);
        }
    }

    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Keeps an unset variable (nullopt) apart from one that is set but empty.
std::optional<std::string> Variable(const char* name) {
    const char* value = ::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

TEST(DesktopDataFolderTest, AnEmptyOrRelativeDataHomeIsHiddenFromTheLookupAndPutBack) {
    struct Case {
        const char* dataHome;
        bool seenByLookup;
    };
    // Only the absolute path may reach the lookup. The unset case has nothing to hide and must
    // still be unset afterwards.
    const Case cases[] = {{nullptr, false}, {"", false}, {"relative/data", false}, {"/absolute/data", true}};
    const TempFolder root;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataHome != nullptr ? std::string("\"") + c.dataHome + "\"" : "unset");
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        std::optional<std::string> seen;
        // The callback runs inside Find, so it records the environment just as a real lookup would
        // see it.
        const PlayerDataFolder folder = DesktopDataFolder::Find([&](std::string&) -> std::optional<fs::path> {
            seen = Variable("XDG_DATA_HOME");
            return (root / "found").string() + "/";  // as SDL gives it
        });
        // The lookup's answer ends in a slash, and a path with that slash does not compare equal
        // to one without it, so Find has to drop it.
        EXPECT_EQ(folder.path(), root / "found");
        EXPECT_EQ(seen.has_value(), c.seenByLookup);
        // An empty value must come back as empty, not as unset.
        EXPECT_EQ(Variable("XDG_DATA_HOME"),
                  c.dataHome != nullptr ? std::optional<std::string>(c.dataHome) : std::nullopt);
    }
}

TEST(DesktopDataFolderTest, WhenTheLookupFindsNothingTheFolderIsUnderHome) {
    const TempFolder home;
    const ScopedVariable homeVariable("HOME", home.path().c_str());
    const PlayerDataFolder folder =
        DesktopDataFolder::Find([](std::string& failure) -> std::optional<fs::path> {
            failure = "no folder";
            return std::nullopt;
        });
    EXPECT_EQ(folder.path(), home / ".local" / "share" / "torte");
    EXPECT_TRUE(fs::is_directory(folder.path()));
}

TEST(DesktopDataFolderTest, WithNoLookupAndNoHomeTheErrorSaysWhy) {
    // The cast gives the list one element type, which nullptr and the literals do not share. An
    // empty or relative HOME counts as no home at all.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative"}) {
        const ScopedVariable homeVariable("HOME", home);
        try {
            DesktopDataFolder::Find([](std::string& failure) -> std::optional<fs::path> {
                failure = "the lookup broke";
                return std::nullopt;
            });
            FAIL() << "no error";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            // The reason given by the lookup has to survive into the final error, next to the
            // option that gets the player past it.
            EXPECT_NE(message.find("the lookup broke"), std::string::npos) << message;
            EXPECT_NE(message.find("--profile"), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace engine::testing
