/*
 * Loads each level file of the data folder and checks the board built from it, then compares the
 * level list in main.json with the files themselves. Both tests take the names from a sorted scan
 * of the folder, so a new level is covered as soon as its file is there, and the second test fails
 * until it is listed.
 */
#include <algorithm>
#include <fstream>

#include "LevelLoadTestKit.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"

namespace board_testing {
namespace {

namespace fs = std::filesystem;

const fs::path DATA_DIR = TORTE_DATA_DIR;

// A directory is read in no fixed order, hence the sort. It compares text, so Level_10 would come
// before Level_2; numbers need leading zeros, as in Level_01, to sort by value.
std::vector<std::string> ShippedLevelNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(DATA_DIR / "levels")) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ShippedLevelsTest : public LevelLoadTest {
  protected:
    ShippedLevelsTest() { UseLevelFolder(DATA_DIR / "levels"); }
};

TEST_F(ShippedLevelsTest, EveryShippedLevelLoadsWithItsWholeBoard) {
    const std::vector<std::string> names = ShippedLevelNames();
    // An empty folder would let the loop below pass without checking anything.
    ASSERT_GE(names.size(), 5u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const engine::AsyncOperation load = Load(name);
        ASSERT_TRUE(load.succeeded()) << load.error();
        const Level* level = LoadedLevel(name);
        ASSERT_NE(level, nullptr);
        EXPECT_GE(level->maximumSteps, 1);
        EXPECT_GE(level->stackWinAmount, 1);
        std::size_t layers = 0;
        for (std::size_t i = 0; i < level->stackPositions.size(); ++i) {
            EXPECT_EQ(level->stackPositions[i]->GetPositionID(), static_cast<std::int32_t>(i));
            layers += level->stackPositions[i]->GetStackLayers().size();
        }
        // The level's own list must agree with its plates: plates of 3, 2 and 0 layers call for 5
        // entries.
        EXPECT_EQ(level->stackLayers.size(), layers);
        EXPECT_TRUE(std::all_of(level->stackLayers.begin(), level->stackLayers.end(),
                                [](const engine::Ref<StackLayer>& layer) { return layer.get() != nullptr; }));
    }
}

TEST(MainSettingsTest, TheLevelListNamesEveryShippedLevelInOrder) {
    std::ifstream file(DATA_DIR / "main.json");
    ASSERT_TRUE(file.is_open());
    const nlohmann::json settings = nlohmann::json::parse(file);

    EXPECT_EQ(settings.at("levelNames").get<std::vector<std::string>>(), ShippedLevelNames());
    EXPECT_EQ(settings.at("levelNames").at(0), "Level_01");
}

}  // namespace
}  // namespace board_testing
