/*
 * Checks that the symbols on cake layers are well formed, easy to tell apart and readable, and
 * that layers show them when the switch says so. The shape tests sample each symbol into a pixel
 * mask and compare masks and colours by number. The switch tests use real layers and change
 * colour, activity and the switch in turn, reading the LayerSymbolView after each step.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "BoardTestKit.h"
#include "board/CakePalette.h"
#include "board/LayerSymbolSwitch.h"
#include "board/LayerSymbolView.h"
#include "board/LayerSymbols.h"
#include "engine/mesh/PolygonTriangulator.h"

namespace board_testing {
namespace {

// A symbol drawn as a mask of this many pixels a side, as small as a card shows one.
constexpr int MASK_SIDE = 32;
// Two symbols whose masks overlap more than this (intersection over union) could pass for each other.
constexpr float LOOK_ALIKE_OVERLAP = 0.85f;
// The least contrast a symbol needs against its layer to be made out (the accessible minimum for graphics).
constexpr float READABLE_CONTRAST = 3.0f;

std::vector<bool> Mask(LayerSymbol symbol) {
    std::vector<bool> mask;
    for (int y = 0; y < MASK_SIDE; ++y) {
        for (int x = 0; x < MASK_SIDE; ++x) {
            // Samples pixel centres, mapping the grid onto the square from -1 to 1: x = 0 gives
            // -0.96875 and x = 31 gives 0.96875. A negative distance counts as inside the symbol.
            const glm::vec2 point{(x + 0.5f) / MASK_SIDE * 2.0f - 1.0f, (y + 0.5f) / MASK_SIDE * 2.0f - 1.0f};
            mask.push_back(SymbolDistance(symbol, point) < 0.0f);
        }
    }
    return mask;
}

// Both masks must have the same length, as a's size bounds the loop. If 300 pixels are shared out
// of 400 covered by either, the overlap is 0.75. Two blank masks count as identical, so they fail
// the look-alike limit instead of dividing by zero.
float Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    std::size_t both = 0;
    std::size_t either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i] ? 1 : 0;
        either += a[i] || b[i] ? 1 : 0;
    }
    return either == 0 ? 1.0f : static_cast<float>(both) / static_cast<float>(either);
}

// Each channel is turned from sRGB to linear light before weighting. The weights add up to 1, so
// white gives 1 and black 0; alpha plays no part.
float Luminance(const glm::vec4& color) {
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

TEST(LayerSymbolsTest, EachShapeIsSoundAndFillsASolidPartOfItsSquare) {
    for (int value = 0; value < LAYER_SYMBOL_COUNT; ++value) {
        const auto symbol = static_cast<LayerSymbol>(value);
        SCOPED_TRACE(std::string(EnumName(symbol)));
        for (const std::vector<glm::vec2>& outline : OutlinesOf(symbol)) {
            EXPECT_GT(engine::PolygonTriangulator::SignedArea(outline), 0.0f) << "counter-clockwise";
            EXPECT_NO_THROW(engine::PolygonTriangulator::Triangulate(outline));
            for (const glm::vec2& point : outline) {
                // Mask samples only this square, so any part of an outline beyond it would escape
                // the pixel checks.
                EXPECT_LE(std::max(std::abs(point.x), std::abs(point.y)), 1.0f);
            }
        }
        const std::vector<bool> mask = Mask(symbol);
        const auto filled = static_cast<float>(std::count(mask.begin(), mask.end(), true)) / mask.size();
        // Of the mask's 1024 pixels, at least 257 and at most 819 must be filled.
        EXPECT_GT(filled, 0.25f) << "too thin to make out";
        EXPECT_LT(filled, 0.8f) << "too near a plain square";
    }
}

TEST(LayerSymbolsTest, TheThirteenColoursWearThirteenShapesThatReadApartAndStandOutFromTheirLayer) {
    std::vector<std::vector<bool>> masks;
    for (int value = 0; value < COLOR_TYPE_COUNT; ++value) {
        const auto color = static_cast<ColorType>(value);
        const CakeColors& colors = CakeColorsOf(color);
        masks.push_back(Mask(SymbolOf(color)));
        const float a = Luminance(colors.body);
        const float b = Luminance(SymbolInkOn(colors.body));
        // The lighter luminance goes on top whichever of the two it is. A body at 0.25 under black
        // ink gives 0.30 / 0.05 = 6, which passes.
        EXPECT_GE((std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f), READABLE_CONTRAST) << EnumName(color);
    }
    for (int a = 0; a < COLOR_TYPE_COUNT; ++a) {
        // Starting at a + 1 compares each pair once and no symbol with itself; 13 colours make 78
        // pairs.
        for (int b = a + 1; b < COLOR_TYPE_COUNT; ++b) {
            const float overlap =
                Overlap(masks[static_cast<std::size_t>(a)], masks[static_cast<std::size_t>(b)]);
            EXPECT_LT(overlap, LOOK_ALIKE_OVERLAP)
                << EnumName(static_cast<ColorType>(a)) << " and " << EnumName(static_cast<ColorType>(b));
        }
    }
}

class LayerSymbolSwitchTest : public BoardTest {
  protected:
    static LayerSymbolView& Look(StackLayer& layer) {
        return *layer.gameObject().GetComponent<LayerSymbolView>();
    }
    static bool WearsSymbolOf(StackLayer& layer, ColorType color) {
        const LayerSymbolView& look = Look(layer);
        // The table of looks is indexed by the colour's enum value, so its order must follow
        // ColorType.
        const LayerSymbolLook& wanted = look.looks()->at(static_cast<std::size_t>(color));
        return look.symbolRenderer()->mesh() == wanted.mesh &&
               look.symbolRenderer()->material() == wanted.ink;
    }

    // The main scene's switch, as the game has one.
    LayerSymbolSwitch& symbols = Create("LayerSymbolSwitch").AddComponent<LayerSymbolSwitch>();
};

TEST_F(LayerSymbolSwitchTest, TheSymbolFollowsTheColourAndTheSwitchOnEveryLayer) {
    StackLayer& layer = Layer(ColorType::Blue);
    StackLayer& asleep = Layer(ColorType::Yellow);
    runner.StepFrame();
    EXPECT_FALSE(Look(layer).SymbolShown()) << "off until the player asks";
    EXPECT_TRUE(WearsSymbolOf(layer, ColorType::Blue));

    // Put to sleep before the switch is turned, so this layer has to pick up the change when it is
    // woken further down.
    asleep.gameObject().SetActive(false);
    symbols.SetShowSymbols(true);
    EXPECT_TRUE(Look(layer).SymbolShown());
    layer.SetLayerColorType(ColorType::Red);
    EXPECT_TRUE(WearsSymbolOf(layer, ColorType::Red));
    layer.UpgradeLayer();
    // Time passes after the upgrade so that a symbol lost or recoloured along the way would be
    // noticed.
    runner.Advance(1.5);
    EXPECT_TRUE(Look(layer).SymbolShown()) << "a candy layer keeps its symbol";
    EXPECT_TRUE(WearsSymbolOf(layer, ColorType::Red));

    asleep.gameObject().SetActive(true);
    EXPECT_TRUE(Look(asleep).SymbolShown()) << "a layer switched off meanwhile catches up";
    StackLayer& late = Layer(ColorType::Green);
    runner.StepFrame();
    EXPECT_TRUE(Look(late).SymbolShown()) << "a layer made while symbols are on";

    // The three layers came to show their symbols in different ways, and switching off must reach
    // them all.
    symbols.SetShowSymbols(false);
    for (StackLayer* each : {&layer, &asleep, &late}) {
        EXPECT_FALSE(Look(*each).SymbolShown());
    }
}

}  // namespace
}  // namespace board_testing
