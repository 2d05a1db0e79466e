/*
 * Checks how the order cards' layer pictures are loaded from a folder of PNG files: a complete set
 * is used, an absent one is passed over silently, and a faulty one is refused with a reason. Each
 * test has its own temporary folder, filled by WriteIcons with a plain and a candy file for each
 * look. The loader answers in two ways, by the text it returns and by whether it sets
 * orderCardIcons, so the tests read both.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/graphics/Image.h"
#include "engine/store/PlayerDataFolder.h"
#include "flow/GameScenes.h"
#include "mechanics/LayerIconView.h"
#include "mechanics/LayerPictureSet.h"

namespace {

namespace fs = std::filesystem;

// A folder of cake icons as `torte icons` writes them, made of flat squares.
class OrderCardIconsTest : public ::testing::Test {
  protected:
    void WriteIcons(int side) {
        fs::create_directories(Folder());
        for (const auto& look : looks) {
            for (const bool candy : {false, true}) {
                // The green channel tells the two kinds apart after loading: 90 for candy, 10 for
                // plain.
                engine::Image(side, side, {200, candy ? std::uint8_t{90} : std::uint8_t{10}, 50, 255})
                    .WritePng(Folder() / LayerIconView::FileName(*look, candy));
            }
        }
    }
    fs::path Folder() const { return scratch.path() / GameScenes::LAYER_ICONS_FOLDER; }
    // Uses the colour's number as an index, so the looks must stand in the order of the ColorType
    // values.
    fs::path IconOf(ColorType color, bool candy) const {
        return Folder() / LayerIconView::FileName(*looks[static_cast<std::size_t>(color)], candy);
    }

    engine::PlayerDataFolder scratch = engine::PlayerDataFolder::CreateTemporary();
    StackLayerSettingsSet looks = CreateStackLayerSettingsSet();
};

TEST_F(OrderCardIconsTest, ACompleteSetIsCutToTheLayersBandAndStacksByTheLayerHeight) {
    WriteIcons(64);
    MainSettings settings;
    EXPECT_EQ(GameScenes::LoadOrderCardIcons(settings, scratch.path()), "");
    ASSERT_TRUE(settings.orderCardIcons);
    const LayerPictureSet& icons = *settings.orderCardIcons;
    ASSERT_EQ(icons.plain.size(), looks.size());
    ASSERT_EQ(icons.candy.size(), looks.size());
    // Reading one picture from the middle of each list shows that the plain and candy files have
    // not been swapped.
    EXPECT_EQ(icons.candy[3].image->At(0, 0).g, 90) << "the candy picture of Brown";
    EXPECT_EQ(icons.plain[3].image->At(0, 0).g, 10);

    const LayerIconView view = LayerIconView::OfBoardLayers();
    // The cut is made through the sprite's uv area, while the image keeps all its pixels. If the
    // band were half as high as the icon, a 64-pixel icon would give a sprite 32 high.
    EXPECT_EQ(icons.plain[0].uv, view.band);
    EXPECT_FLOAT_EQ(icons.plain[0].size.y, 64.0f * view.band.height);
    EXPECT_FLOAT_EQ(icons.aspect, view.band.width / view.band.height);
    EXPECT_FLOAT_EQ(icons.step, view.step);
    // The band holds the whole layer and the step is its side: less than the band, more than nothing.
    EXPECT_GT(view.band.height, 0.3f);
    EXPECT_LT(view.band.height, 1.0f);
    EXPECT_GT(view.step, 0.1f);
    EXPECT_LT(view.step, 1.0f);
}

TEST_F(OrderCardIconsTest, NoSetLeavesTheCardsTheirOwnPicturesWithoutAWord) {
    MainSettings settings;
    EXPECT_EQ(GameScenes::LoadOrderCardIcons(settings, scratch.path()), "");
    EXPECT_FALSE(settings.orderCardIcons);
    // A folder that exists but holds no icon counts as no set at all, not as a set with everything
    // missing.
    fs::create_directories(Folder());
    EXPECT_EQ(GameScenes::LoadOrderCardIcons(settings, scratch.path()), "");
    EXPECT_FALSE(settings.orderCardIcons);
}

TEST_F(OrderCardIconsTest, APartOrDamagedSetIsLeftOutAndSaysWhy) {
    struct Case {
        const char* name;
        // Damages one file of an otherwise complete set. The lambdas below capture nothing, which
        // lets them convert to this plain function pointer.
        void (*spoil)(const fs::path& icon);
        const char* problem;
    };
    const Case cases[] = {
        {"missing", [](const fs::path& icon) { fs::remove(icon); },
         "1 icons are missing, the first LayerData Red_merged.png"},
        {"not a picture", [](const fs::path& icon) { std::ofstream(icon) << "not a png"; },
         "LayerData Red_merged.png"},
        {"not square", [](const fs::path& icon) { engine::Image(64, 32).WritePng(icon); }, "not square"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the whole set again for each case, which also repairs the file spoiled by the
        // case before.
        WriteIcons(64);
        // Only the candy Red icon is spoiled, yet the whole set must be refused, so the cards
        // never mix loaded and painted pictures.
        c.spoil(IconOf(ColorType::Red, true));
        MainSettings settings;
        const std::string problem = GameScenes::LoadOrderCardIcons(settings, scratch.path());
        EXPECT_FALSE(settings.orderCardIcons);
        // The message has to name both the cause and the consequence, each searched for as a part
        // of the text.
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        EXPECT_NE(problem.find("the cards paint their own layer pictures"), std::string::npos) << problem;
    }
}

}  // namespace
