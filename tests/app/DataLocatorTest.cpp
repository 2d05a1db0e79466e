/*
 * Tests which data folder is chosen by building small folder trees on disk and running the locator
 * on them. Places makes the wanted folders under the scratch root and returns the paths to look
 * in; the tests then compare what Find and HoldsData report with the tree. The order test clears
 * the tree before each case, so that folders of an earlier case cannot be found.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/DataLocator.h"
#include "engine/store/PlayerDataFolder.h"

namespace torte {
namespace {

namespace fs = std::filesystem;

// A scratch tree with up to three data folders: an installation's, a checkout's and one for TORTE_DATA_DIR.
class DataLocatorTest : public ::testing::Test {
  protected:
    // Makes the least that counts as a data folder: a levels folder and a main.json, here an empty
    // object.
    fs::path MakeData(const fs::path& folder) {
        fs::create_directories(folder / "levels");
        std::ofstream(folder / "main.json") << "{}";
        return folder;
    }

    // The installed and build paths are handed over even when their folders are not made, so the
    // locator has to notice that they are missing; the environment's path is empty instead.
    DataLocator::Places Places(bool installed, bool build, bool environment) {
        const fs::path root = Root();
        if (installed) {
            MakeData(root / "usr/share/torte");
        }
        if (build) {
            MakeData(root / "checkout/data");
        }
        if (environment) {
            MakeData(root / "elsewhere");
        }
        // From the executable's folder usr/bin, ../share/torte leads to usr/share/torte. The
        // executable itself is not created.
        return {.executable = root / "usr/bin/torte",
                .installedRelative = "../share/torte",
                .buildTree = root / "checkout/data",
                .environment = environment ? (root / "elsewhere").string() : ""};
    }

    fs::path Root() const { return scratch.path() / "tree"; }

    engine::PlayerDataFolder scratch = engine::PlayerDataFolder::CreateTemporary();
};

struct OrderCase {
    const char* name;
    bool installed;
    bool build;
    bool environment;
    // The folder found, under the scratch root; empty for none.
    const char* found;
    DataLocation::Source source;
    // Whether the environment named a folder but another was taken before it.
    bool environmentPassedOver;
};

TEST_F(DataLocatorTest, TakesTheInstalledDataThenTheBuildsThenTorteDataDir) {
    const OrderCase cases[] = {
        {"all three", true, true, true, "usr/share/torte", DataLocation::Source::Installed, true},
        {"a checkout's build", false, true, false, "checkout/data", DataLocation::Source::BuildTree, false},
        {"moved away from both", false, false, true, "elsewhere", DataLocation::Source::Environment, false},
        {"nowhere", false, false, false, "", DataLocation::Source::Installed, false},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Root());
        const DataLocator::Result result = DataLocator::Find(Places(c.installed, c.build, c.environment));
        if (std::string(c.found).empty()) {
            EXPECT_FALSE(result.location);
            EXPECT_EQ(result.notes.size(), 2u) << "both places are named";
            continue;
        }
        ASSERT_TRUE(result.location);
        EXPECT_EQ(result.location->folder, fs::weakly_canonical(Root() / c.found));
        EXPECT_EQ(result.location->source, c.source);
        EXPECT_EQ(result.environmentPassedOver.empty(), !c.environmentPassedOver);
    }
}

// Goes through levels alone, then both, then main.json alone; only the middle state is accepted.
TEST_F(DataLocatorTest, AFolderWithoutTheSettingsOrTheLevelsIsNoDataFolder) {
    fs::create_directories(Root() / "levels");
    EXPECT_FALSE(DataLocator::HoldsData(Root()));
    std::ofstream(Root() / "main.json") << "{}";
    EXPECT_TRUE(DataLocator::HoldsData(Root()));
    fs::remove_all(Root() / "levels");
    EXPECT_FALSE(DataLocator::HoldsData(Root()));
}

}  // namespace
}  // namespace torte
