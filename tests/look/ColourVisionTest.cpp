#include <algorithm>
#include <array>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/CakePalette.h"
#include "board/LayerSymbolSwitch.h"
#include "look/BoardPicture.h"
#include "look/ColourVision.h"

namespace look_testing {
namespace {

// Two colours of a layer's side this far apart (CIEDE2000) are told apart at a glance. A difference of 1 to 2
// is just noticeable between two large patches side by side; a layer's side is a band some 40 pixels high on
// a phone, seen for a moment among up to thirteen others on a table that turns, so a player needs several
// times that. 10 is where two layers read as different colours rather than as shades of one.
constexpr double TOLD_APART = 10.0;
// A pixel this far (CIE76) from its look without symbols belongs to a symbol.
constexpr float INK_PIXEL = 10.0f;
// Two symbols whose pixels overlap more than this (intersection over union) could pass for each other.
constexpr float LOOK_ALIKE_OVERLAP = 0.85f;
// A symbol reads on its layer when it stands out this far in lightness (CIE L*) from the side around it,
// whatever the hues: a deficiency changes hues, hardly lightness.
constexpr float READABLE_LIGHTNESS = 20.0f;

struct DrawnColour {
    // The lit side's mean, linear RGB.
    glm::vec3 side;
    // The symbol's pixels on the side, and their mean, linear RGB.
    PixelMask ink;
    glm::vec3 inkColour;
    // The side's pixels the symbol leaves, their mean.
    glm::vec3 bareColour;
};

float Overlap(const PixelMask& a, const PixelMask& b) {
    std::vector<std::size_t> both;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    const std::size_t either = a.size() + b.size() - both.size();
    return either == 0 ? 1.0f : static_cast<float>(both.size()) / static_cast<float>(either);
}

class ColourVisionTest : public BoardPictureTest {
  protected:
    static glm::vec3 MeanLinear(const engine::Image& image, const PixelMask& mask) {
        glm::vec3 sum(0.0f);
        for (const std::size_t index : mask) {
            sum += LinearOf(PixelOf(image, index));
        }
        return mask.empty() ? sum : sum / static_cast<float>(mask.size());
    }

    // Each colour on the third layer of the front stack, which shows only its side, drawn with and without
    // its symbol.
    std::vector<DrawnColour> DrawEveryColour() {
        PlayLevel("LookInLine");
        StackLayer& layer = LayerOf(0, 3);
        const PixelMask side = OwnPixels(layer);
        std::vector<DrawnColour> drawn;
        for (int value = 0; value < COLOR_TYPE_COUNT; ++value) {
            layer.SetLayerColorType(static_cast<ColorType>(value));
            LayerSymbolSwitch::instance()->SetShowSymbols(false);
            const engine::Image plain = Draw();
            LayerSymbolSwitch::instance()->SetShowSymbols(true);
            const engine::Image marked = Draw();
            DrawnColour colour{MeanLinear(plain, side), {}, {}, {}};
            PixelMask bare;
            for (const std::size_t index : side) {
                const bool ink =
                    DeltaE(LabOf(PixelOf(plain, index)), LabOf(PixelOf(marked, index))) >= INK_PIXEL;
                (ink ? colour.ink : bare).push_back(index);
            }
            colour.inkColour = MeanLinear(marked, colour.ink);
            colour.bareColour = MeanLinear(marked, bare);
            drawn.push_back(std::move(colour));
        }
        return drawn;
    }
};

std::string Name(int colour) {
    return std::string(EnumName(static_cast<ColorType>(colour)));
}

TEST(ColourDifferenceTest, MatchesThePublishedCiede2000Pairs) {
    struct Pair {
        glm::vec3 a;
        glm::vec3 b;
        double difference;
    };
    // From the paper's table of test data.
    const std::array<Pair, 4> pairs{
        {{{50.0f, 2.6772f, -79.7751f}, {50.0f, 0.0f, -82.7485f}, 2.0425},
         {{50.0f, 0.0f, 0.0f}, {50.0f, -1.0f, 2.0f}, 2.3669},
         {{50.0f, 2.5f, 0.0f}, {73.0f, 25.0f, -18.0f}, 27.1492},
         {{60.2574f, -34.0099f, 36.2677f}, {60.4626f, -34.1751f, 39.4387f}, 1.2644}}};
    for (const Pair& pair : pairs) {
        EXPECT_NEAR(DeltaE2000(pair.a, pair.b), pair.difference, 1e-3);
        EXPECT_NEAR(DeltaE2000(pair.b, pair.a), pair.difference, 1e-3);
    }
}

// Every pair of the thirteen colours, as the lit side of a layer draws them, under normal vision and the
// three common deficiencies: pairs too close to tell apart by colour are reported, and each must be told
// apart by its symbols once they are on. The table of the closest pairs is printed for docs/colour-vision.md.
TEST_F(ColourVisionTest, EveryPairOfColoursIsToldApartByColourOrBySymbol) {
    const std::vector<DrawnColour> drawn = DrawEveryColour();
    std::ostringstream table;
    table << std::fixed << std::setprecision(1);
    for (const ColourVision& vision : COLOUR_VISIONS) {
        struct Closeness {
            double difference;
            int a;
            int b;
        };
        std::vector<Closeness> pairs;
        for (int a = 0; a < COLOR_TYPE_COUNT; ++a) {
            const DrawnColour& first = drawn[static_cast<std::size_t>(a)];
            const glm::vec3 ink = LabOfLinear(vision.Seen(first.inkColour));
            const glm::vec3 bare = LabOfLinear(vision.Seen(first.bareColour));
            EXPECT_GE(std::abs(ink.x - bare.x), READABLE_LIGHTNESS)
                << Name(a) << "'s symbol under " << vision.name << " (L* " << ink.x << " on " << bare.x
                << ")";
            for (int b = a + 1; b < COLOR_TYPE_COUNT; ++b) {
                const DrawnColour& second = drawn[static_cast<std::size_t>(b)];
                pairs.push_back(
                    {DeltaE2000(LabOfLinear(vision.Seen(first.side)), LabOfLinear(vision.Seen(second.side))),
                     a, b});
            }
        }
        std::sort(pairs.begin(), pairs.end(),
                  [](const Closeness& x, const Closeness& y) { return x.difference < y.difference; });
        std::size_t tooClose = 0;
        for (const Closeness& pair : pairs) {
            if (pair.difference >= TOLD_APART) {
                continue;
            }
            ++tooClose;
            const float overlap = Overlap(drawn[static_cast<std::size_t>(pair.a)].ink,
                                          drawn[static_cast<std::size_t>(pair.b)].ink);
            EXPECT_LT(overlap, LOOK_ALIKE_OVERLAP)
                << Name(pair.a) << " and " << Name(pair.b) << " under " << vision.name << " differ by "
                << pair.difference << " and their symbols overlap " << overlap;
            table << "| " << vision.name << " | " << Name(pair.a) << " / " << Name(pair.b) << " | "
                  << pair.difference << " | " << std::setprecision(2) << overlap << std::setprecision(1)
                  << " |\n";
        }
        RecordProperty(vision.name + "_hard_pairs", std::to_string(tooClose));
        RecordProperty(vision.name + "_closest", Name(pairs.front().a) + "/" + Name(pairs.front().b) + " " +
                                                     std::to_string(pairs.front().difference));
        std::cout << vision.name << ": " << tooClose << " of " << pairs.size()
                  << " pairs are hard to tell apart by colour; the closest " << Name(pairs.front().a) << " / "
                  << Name(pairs.front().b) << " " << pairs.front().difference << "\n";
    }
    std::cout << "| vision | pair | CIEDE2000 | symbol overlap |\n| --- | --- | --- | --- |\n" << table.str();
}

}  // namespace
}  // namespace look_testing
