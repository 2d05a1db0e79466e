#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "CompletionTestKit.h"
#include "board/BeeController.h"
#include "board/BeeNumberController.h"

namespace board_testing {
namespace {

using nlohmann::json;
using namespace level_json;

json BeeLayer(const std::string& color, int beeNumber, bool showBeeNumber) {
    return {{"stackLayerColorType", color},
            {"stackLayerType", "Bees"},
            {"beeNumber", beeNumber},
            {"showBeeNumber", showBeeNumber}};
}

// Two cakes to make (plates 0 and 1, then 2 and 3), a plate with a counted-down and a hidden-count bee layer,
// and a spare layer for a move that makes no cake.
class BeeLayerTest : public CompletionTest {
  protected:
    BeeLayerTest() {
        json plates = Plates({{"Blue"}, {"Red"}, {"Blue"}, {"Red"}});
        plates.push_back(
            PlateJson(4, json::array({BeeLayer("Yellow", 2, true), BeeLayer("Green", 1, false)})));
        plates.push_back(PlateJson(5, Layers({"White"})));
        LoadLevel({.targets = json::array({Target(0, {"Red", "Blue"})}), .stackPositions = plates});
    }

    StackLayer& Counted() { return LayerAt(4, 1); }
    StackLayer& Quiet() { return LayerAt(4, 2); }
    BeeNumberController& Counter(StackLayer& layer) { return *layer.beeNumberControllerController; }
    std::string CounterText(StackLayer& layer) { return Counter(layer).beeText->text(); }
    std::size_t Departures() const {
        const auto& entries = logged.entries();
        return static_cast<std::size_t>(std::count_if(
            entries.begin(), entries.end(),
            [](const engine::LogEntry& entry) { return entry.text == "Bees are flying away"; }));
    }
};

TEST_F(BeeLayerTest, BeeLayersCountDownOncePerCheckWithACakeAndTheirBeesLeaveAtZero) {
    EXPECT_TRUE(Counter(Counted()).gameObject().activeSelf());
    EXPECT_EQ(CounterText(Counted()), "2");
    EXPECT_FALSE(Counter(Quiet()).gameObject().activeSelf());
    ASSERT_EQ(Quiet().beeControllers.size(), 3u);
    BeeController& bee = *Quiet().beeControllers.front();
    EXPECT_TRUE(Quiet().beeWrappers.front()->activeSelf());
    const glm::vec3 circlingFrom = bee.beeFollower->transform().position();
    runner.Advance(0.5);
    EXPECT_GT(glm::distance(bee.beeFollower->transform().position(), circlingFrom), 0.3f)
        << "the bees circle";

    Move(1, 0);
    EXPECT_EQ(Counted().beeNumber, 1);
    EXPECT_EQ(CounterText(Counted()), "1");
    EXPECT_EQ(Counted().GetStackType(), StackLayerType::Bees);
    // The hidden count runs down just the same, and at zero the layer is free at once.
    EXPECT_EQ(Quiet().beeNumber, 0);
    EXPECT_EQ(Quiet().GetStackType(), StackLayerType::Default);
    EXPECT_FALSE(Counter(Quiet()).gameObject().activeSelf());

    // Each bee leaves on its own delay, between 0.1 and 0.5 s, while the counter pulses up and back.
    StepToJustBefore(0.1);
    EXPECT_EQ(Departures(), 0u);
    StepPast(0.25);
    EXPECT_NEAR(Counter(Counted()).transform().localScale().x, 1.2f, 0.01f);
    StepPast(0.5);
    EXPECT_EQ(Departures(), 3u);
    EXPECT_FLOAT_EQ(Counter(Counted()).transform().localScale().x, 1.0f);
    EXPECT_FALSE(bee.beeFollower->enabled());
    StepPast(3.6);
    EXPECT_GT(glm::distance(bee.beeFollower->transform().position(), Quiet().transform().position()), 5.0f)
        << "the bees have flown off";

    // A check without a cake counts nothing down.
    Move(5, 1);
    EXPECT_EQ(Counted().beeNumber, 1);

    runner.Advance(0.5);
    Move(3, 2);
    EXPECT_EQ(Counted().beeNumber, 0);
    EXPECT_EQ(Counted().GetStackType(), StackLayerType::Default);
    EXPECT_FALSE(Counter(Counted()).gameObject().activeSelf());
    StepPast(0.5);
    EXPECT_EQ(Departures(), 6u);
}

}  // namespace
}  // namespace board_testing
