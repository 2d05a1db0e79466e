#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "board/LayerSymbolSwitch.h"
#include "flow/ScreenLayout.h"
#include "look/BoardPicture.h"

namespace look_testing {
namespace {

// A pixel this far (CIE76) from its look without symbols belongs to a symbol.
constexpr float SYMBOL_PIXEL = 10.0f;
// The least a symbol on one of the board's front layers spans on a 1080x1920 screen, and the least ink its
// copies put down there: the play camera shows a layer's side some 17 pixels high, and the symbol takes
// three quarters of it.
constexpr int READABLE_HEIGHT = 12;
constexpr std::size_t READABLE_PIXELS = 120;
// The least a card's symbol puts down over its layer's picture.
constexpr std::size_t CARD_SYMBOL_PIXELS = 150;

class LayerSymbolLookTest : public BoardPictureTest {
  protected:
    // The pixels of `area` that the symbols change.
    PixelMask SymbolPixels(const PixelMask& area) {
        LayerSymbolSwitch::instance()->SetShowSymbols(false);
        const engine::Image plain = Draw();
        LayerSymbolSwitch::instance()->SetShowSymbols(true);
        const engine::Image marked = Draw();
        PixelMask ink;
        std::copy_if(area.begin(), area.end(), std::back_inserter(ink), [&](std::size_t index) {
            return DeltaE(LabOf(PixelOf(plain, index)), LabOf(PixelOf(marked, index))) >= SYMBOL_PIXEL;
        });
        return ink;
    }

    // How many rows of the picture the pixels span.
    static int RowsSpanned(const PixelMask& mask) {
        if (mask.empty()) {
            return 0;
        }
        const auto [top, bottom] = std::minmax_element(mask.begin(), mask.end());
        return static_cast<int>(*bottom / WIDTH - *top / WIDTH) + 1;
    }
};

TEST_F(LayerSymbolLookTest, TheSymbolShowsOnTheSideOfAPlainAndOfACandyLayerLargeEnoughToRead) {
    PlayLevel("LookInLine");
    // The third layer of the front stack shows only its side.
    StackLayer& layer = LayerOf(0, 3);
    for (const bool candy : {false, true}) {
        SCOPED_TRACE(candy ? "candy" : "plain");
        if (candy) {
            layer.UpgradeLayer();
            runner.Advance(1.5);
        }
        LayerSymbolSwitch::instance()->SetShowSymbols(false);
        const PixelMask symbol = SymbolPixels(OwnPixels(layer));
        RecordProperty(std::string(candy ? "candy" : "plain") + "_symbol_rows",
                       std::to_string(RowsSpanned(symbol)));
        EXPECT_GE(symbol.size(), READABLE_PIXELS);
        EXPECT_GE(RowsSpanned(symbol), READABLE_HEIGHT);
    }
}

TEST_F(LayerSymbolLookTest, TheOrderCardsShowTheSymbolOverEveryLayerTheyAskFor) {
    PlayLevel("LookInLine");
    std::optional<engine::Rect> row;
    for (const ScreenLayout::Element& element : ScreenLayout::Elements(engine)) {
        row = element.name == "OrdersWrapper" ? std::optional(element.rect) : row;
    }
    ASSERT_TRUE(row) << "no orders in sight";
    PixelMask cards;
    // Screen rectangles have their origin at the bottom left, pictures their top row first.
    for (int y = static_cast<int>(row->y); y < static_cast<int>(row->yMax()); ++y) {
        for (int x = static_cast<int>(row->x); x < static_cast<int>(row->xMax()); ++x) {
            cards.push_back(static_cast<std::size_t>(HEIGHT - 1 - y) * WIDTH + static_cast<std::size_t>(x));
        }
    }
    std::sort(cards.begin(), cards.end());
    std::size_t layers = 0;
    for (const LevelTarget& target : CurrentLevel().levelTargets) {
        layers += target.cakeIDs.size();
    }
    const PixelMask symbols = SymbolPixels(cards);
    RecordProperty("card_symbol_pixels", std::to_string(symbols.size()));
    EXPECT_GE(symbols.size(), layers * CARD_SYMBOL_PIXELS);
}

}  // namespace
}  // namespace look_testing
