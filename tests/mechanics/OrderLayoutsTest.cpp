/*
 * Checks the arithmetic of two layout groups: one stacks the layer pictures of a cake from the
 * bottom up, the other spreads order cards along a row. Group creates a parent of a given size
 * with the layout on it, the test sets the layout's values, and Arranged adds the children,
 * rebuilds and returns their areas. The values have to be set before Arranged, because the rebuild
 * happens there.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "mechanics/CakeStackLayout.h"
#include "mechanics/OrderCardRowLayout.h"
#include "support/EngineTest.h"

namespace {

constexpr float EPSILON = 1e-3f;

class OrderLayoutsTest : public engine::testing::EngineTest {
  protected:
    // A root element of this size with `count` children, laid out by the group on it.
    template <class Layout>
    std::vector<engine::Rect> Arranged(Layout& layout, int count) {
        engine::GameObject& parent = layout.gameObject();
        for (int i = 0; i < count; ++i) {
            // The children start at 10 by 10, so any other size found later was set by the layout.
            engine::RectTransform::Of(Create("Child", &parent)).SetSizeDelta({10.0f, 10.0f});
        }
        layout.Rebuild();
        std::vector<engine::Rect> areas;
        for (engine::Transform* child : parent.transform().children()) {
            const engine::Rect own = child->gameObject().GetComponent<engine::RectTransform>()->rect();
            const glm::vec3 at = child->localPosition();
            // A rect is measured from the child's own pivot, and adding the local position moves
            // it into the parent's space. A rect starting at -5 on a child at 20 begins at 15.
            areas.push_back({own.x + at.x, own.y + at.y, own.width, own.height});
        }
        return areas;
    }

    template <class Layout>
    Layout& Group(const glm::vec2& size) {
        engine::GameObject& parent = Create("Group");
        engine::RectTransform::Of(parent).SetSizeDelta(size);
        return parent.AddComponent<Layout>();
    }
};

TEST_F(OrderLayoutsTest, ACakeStandsOnTheBottomEachLayerAStepUpAndATallCakeShrinksToFit) {
    const glm::vec2 size(176.0f, 170.0f);
    // The group's area around its centre: half of 176 is 88 and half of 170 is 85.
    const engine::Rect content{-88.0f, -85.0f, 176.0f, 170.0f};
    // At full width a layer is 176 by 88. Two layers need 88 * 1.7 = 149.6 and fit into 170, but
    // three would need 211.2. Five therefore shrink to a height of 170 / 3.8, about 44.7, and
    // eight to 170 / 5.9, about 28.8.
    for (const int count : {1, 2, 5, 8}) {
        auto& stack = Group<CakeStackLayout>(size);
        stack.SetPictureAspect(2.0f);
        stack.SetStep(0.7f);
        const std::vector<engine::Rect> layers = Arranged(stack, count);
        ASSERT_EQ(layers.size(), static_cast<std::size_t>(count));
        const float height = layers[0].height;
        EXPECT_NEAR(layers[0].y, content.y, EPSILON) << count << " layers";
        EXPECT_LE(layers.back().yMax(), content.yMax() + EPSILON) << count << " layers";
        EXPECT_LE(layers[0].width, content.width + EPSILON) << count << " layers";
        for (std::size_t i = 0; i < layers.size(); ++i) {
            EXPECT_NEAR(layers[i].width, 2.0f * height, EPSILON) << count << " layers, layer " << i;
            // A step of 0.7 lifts each layer by 70 percent of its height, so it overlaps the one
            // below by the remaining 30 percent.
            EXPECT_NEAR(layers[i].y, content.y + 0.7f * height * static_cast<float>(i), EPSILON)
                << count << " layers, layer " << i;
            // Layers that have shrunk must stay in the middle and not move to one side.
            EXPECT_NEAR(layers[i].x + layers[i].width * 0.5f, 0.0f, EPSILON)
                << count << " layers, layer " << i;
        }
        // Few layers take the full width; many are as tall as the room lets them be.
        if (count <= 2) {
            EXPECT_NEAR(layers[0].width, content.width, EPSILON);
        } else {
            EXPECT_NEAR(layers.back().yMax(), content.yMax(), EPSILON) << count << " layers";
        }
    }
}

TEST_F(OrderLayoutsTest, AFewCardsKeepTheirWidthAndManyShareTheRowCentredEitherWay) {
    struct Case {
        int count;
        float width;
    };
    constexpr float ROW = 1000.0f;
    constexpr float SPACING = 20.0f;
    // Three cards take 3 * 200 + 2 * 20 = 640 and keep their full width. Eight would need 1740, so
    // they share what the seven gaps leave: (1000 - 140) / 8 = 107.5 each.
    for (const Case& c : {Case{1, 200.0f}, Case{3, 200.0f}, Case{8, (ROW - 7.0f * SPACING) / 8.0f}}) {
        auto& row = Group<OrderCardRowLayout>({ROW, 250.0f});
        row.SetSpacing(SPACING);
        row.SetMaxCardWidth(200.0f);
        const std::vector<engine::Rect> cards = Arranged(row, c.count);
        const float total = c.width * static_cast<float>(c.count) + SPACING * static_cast<float>(c.count - 1);
        // Centring puts the left edge at minus half the total: -320 for three cards, and -500 for
        // eight, which fill the whole row.
        EXPECT_NEAR(cards.front().x, -total * 0.5f, EPSILON) << c.count << " cards";
        for (std::size_t i = 0; i < cards.size(); ++i) {
            EXPECT_NEAR(cards[i].width, c.width, EPSILON) << c.count << " cards, card " << i;
            // The height follows the row, however narrow the cards become.
            EXPECT_NEAR(cards[i].height, 250.0f, EPSILON) << c.count << " cards, card " << i;
            if (i > 0) {
                EXPECT_NEAR(cards[i].x - cards[i - 1].xMax(), SPACING, EPSILON)
                    << c.count << " cards, card " << i;
            }
        }
    }
}

}  // namespace
