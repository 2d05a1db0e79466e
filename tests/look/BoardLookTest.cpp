#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/StackLayerSettingsSO.h"
#include "look/BoardPicture.h"

namespace look_testing {
namespace {

// Six plates on their circle, two of them holding six layers: plates 0 and 3 (one behind the other as the
// camera looks) or plates 0 and 1 (side by side at the front).
struct TallBoard {
    const char* level;
    std::array<std::size_t, 2> tallPlates;
};

constexpr std::array<TallBoard, 2> TALL_BOARDS{{{"LookInLine", {0, 3}}, {"LookSideBySide", {0, 1}}}};
constexpr std::size_t TALL_STACK = 6;
// What a player needs to tell a layer at a glance on a phone: a band of its own about 1500 pixels of a
// 1080x1920 screen.
constexpr std::size_t LAYER_PIXELS = 1500;
// Two colours this far apart (CIE76) are told apart at a glance.
constexpr float DISTINCT_COLOURS = 20.0f;
// A pixel this far from its plain look is plainly different.
constexpr float CHANGED_PIXEL = 10.0f;

class BoardLookTest : public BoardPictureTest {
  protected:
    // A layer's lit side as drawn, as one L*a*b* colour.
    glm::vec3 LitSide(const PixelMask& side) { return MeanLab(Draw(), side); }

    void Paint(StackLayer& layer, ColorType color) { layer.SetLayerColorType(color); }
};

class TallStacksTest : public BoardLookTest, public ::testing::WithParamInterface<TallBoard> {};

TEST_P(TallStacksTest, EveryLayerShowsABandOfItsOwn) {
    const TallBoard& board = GetParam();
    PlayLevel(board.level);
    Draw();
    RecordProperty("triangles", std::to_string(LastPictureStats().meshTriangles));
    for (const std::size_t plate : board.tallPlates) {
        ASSERT_EQ(Plate(plate).stackLayers.size(), TALL_STACK);
        for (std::size_t order = 1; order <= TALL_STACK; ++order) {
            const std::size_t own = OwnPixels(LayerOf(plate, order)).size();
            RecordProperty("plate" + std::to_string(plate) + "_layer" + std::to_string(order),
                           std::to_string(own));
            EXPECT_GE(own, LAYER_PIXELS) << "plate " << plate << ", layer " << order;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, TallStacksTest, ::testing::ValuesIn(TALL_BOARDS),
                         [](const ::testing::TestParamInfo<TallBoard>& board) { return board.param.level; });

TEST_F(BoardLookTest, NoLayerColourComesNearThePlate) {
    PlayLevel("LookInLine");
    const glm::vec3 plateTop = MeanLab(Draw(), OwnPixels(Plate(2)));
    // The third layer of the front stack shows only its side.
    StackLayer& layer = LayerOf(0, 3);
    const PixelMask side = OwnPixels(layer);
    for (int value = 0; value < COLOR_TYPE_COUNT; ++value) {
        const auto color = static_cast<ColorType>(value);
        Paint(layer, color);
        const float distance = DeltaE(LitSide(side), plateTop);
        RecordProperty("plate_to_" + std::string(EnumName(color)), std::to_string(distance));
        EXPECT_GE(distance, DISTINCT_COLOURS) << EnumName(color);
    }
}

TEST_F(BoardLookTest, ACandyLayerLooksUnlikeItsPlainLayerAndStillReadsAsItsColour) {
    PlayLevel("LookInLine");
    // A layer in the middle of a stack, and the top of one, whose top shows too.
    for (const std::pair<std::size_t, std::size_t> place : {std::pair{0u, 3u}, std::pair{0u, 6u}}) {
        SCOPED_TRACE("layer " + std::to_string(place.second));
        StackLayer& layer = LayerOf(place.first, place.second);
        const PixelMask own = OwnPixels(layer);
        std::vector<glm::vec3> plainColours;
        std::vector<engine::Image> plainPictures;
        for (int value = 0; value < COLOR_TYPE_COUNT; ++value) {
            Paint(layer, static_cast<ColorType>(value));
            plainPictures.push_back(Draw());
            plainColours.push_back(MeanLab(plainPictures.back(), own));
        }
        layer.UpgradeLayer();
        runner.Advance(1.5);
        for (int value = 0; value < COLOR_TYPE_COUNT; ++value) {
            const auto color = static_cast<ColorType>(value);
            Paint(layer, color);
            const engine::Image candy = Draw();
            const engine::Image& plain = plainPictures[static_cast<std::size_t>(value)];
            const auto changed = std::count_if(own.begin(), own.end(), [&](std::size_t index) {
                return DeltaE(LabOf(PixelOf(candy, index)), LabOf(PixelOf(plain, index))) >= CHANGED_PIXEL;
            });
            const float share = static_cast<float>(changed) / static_cast<float>(own.size());
            EXPECT_GE(share, 0.5f) << EnumName(color);
            // Of the thirteen plain layers, the one it looks most like is its own colour's.
            const glm::vec3 looks = MeanLab(candy, own);
            const auto nearest = std::min_element(
                plainColours.begin(), plainColours.end(),
                [&](const glm::vec3& a, const glm::vec3& b) { return DeltaE(a, looks) < DeltaE(b, looks); });
            EXPECT_EQ(nearest - plainColours.begin(), value) << EnumName(color) << " reads as another colour";
        }
    }
}

}  // namespace
}  // namespace look_testing
