#include <functional>
#include <string>
#include <vector>

#include "CompletionTestKit.h"
#include "board/StackLayerProperties.h"

namespace board_testing {
namespace {

using nlohmann::json;
using namespace level_json;

// A stack situation reached by real taps, and what each plate's layers show then, bottom first: '+' for a
// layer whose icing top is drawn (or that casts its shadow), '-' for one whose icing top (shadow) is off.
struct OcclusionCase {
    std::string name;
    std::vector<std::vector<std::string>> plates;
    std::vector<std::string> targetTopFirst;
    std::function<void(class LayerOcclusionTest&)> play;
    std::vector<std::string> icingTops;
    std::vector<std::string> shadows;
};

class LayerOcclusionTest : public CompletionTest, public ::testing::WithParamInterface<OcclusionCase> {
  public:
    void Lift(int plate, int order) {
        TapLayer(plate, order);
        runner.Advance(0.3);
    }
    // Steps frame by frame until the layer has left its resting height.
    void StepUntilRisen(int plate, int order) {
        for (int frame = 0; frame < 30 && Height(plate, order) <= RestingHeight(order); ++frame) {
            runner.StepFrame();
        }
        ASSERT_GT(Height(plate, order), RestingHeight(order));
    }
    void DropOn(int plate) { TapPlate(plate); }
    void StepFor(double seconds) { runner.Advance(seconds); }
    // Steps frame by frame until the plate holds `count` layers.
    void StepUntilPlateHolds(int plate, int count) {
        for (int frame = 0; frame < 600 && PlateAt(plate).GetStackLayerAmount() != count; ++frame) {
            runner.StepFrame();
        }
        ASSERT_EQ(PlateAt(plate).GetStackLayerAmount(), count);
    }

    static const StackLayerProperties& PartsOf(const StackLayer& layer) {
        return *layer.gameObject().GetComponent<StackLayerProperties>();
    }
    std::string Pattern(int plate, const std::function<bool(const StackLayerProperties&)>& shows) {
        std::string pattern;
        for (const engine::Ref<StackLayer>& layer : PlateAt(plate).GetStackLayers()) {
            pattern += shows(PartsOf(*layer)) ? '+' : '-';
        }
        return pattern;
    }
    std::string IcingTops(int plate) {
        return Pattern(plate, [](const StackLayerProperties& parts) {
            return parts.stackLayerIcingTopRenderer->hasSomethingToDraw();
        });
    }
    std::string Shadows(int plate) {
        return Pattern(
            plate, [](const StackLayerProperties& parts) { return parts.stackLayerRenderer->castsShadow(); });
    }
};

TEST_P(LayerOcclusionTest, OnlyWhatALayerRestingOnTopHidesIsSwitchedOff) {
    const OcclusionCase& situation = GetParam();
    LoadLevel({.targets = json::array({Target(0, situation.targetTopFirst)}),
               .stackPositions = Plates(situation.plates)});
    runner.StepFrame();
    if (situation.play) {
        situation.play(*this);
    }
    for (std::size_t plate = 0; plate < situation.icingTops.size(); ++plate) {
        EXPECT_EQ(IcingTops(static_cast<int>(plate)), situation.icingTops[plate])
            << "icing tops on plate " << plate;
        EXPECT_EQ(Shadows(static_cast<int>(plate)), situation.shadows[plate]) << "shadows on plate " << plate;
    }
}

const std::vector<std::string> NO_CAKE = {"Black"};

INSTANTIATE_TEST_SUITE_P(
    StackSituations, LayerOcclusionTest,
    ::testing::Values(
        OcclusionCase{
            "LevelStart", {{"Red", "Green", "Blue"}, {"Yellow"}}, NO_CAKE, {}, {"--+", "+"}, {"---", "-"}},
        // The layer left on top shows its icing top from the first frame the lifted layer leaves it. A layer
        // lifted over its own stack throws its blob where the bottom layer stands: only the lift's swell
        // makes it show.
        OcclusionCase{"FirstFrameOfALift",
                      {{"Red", "Green", "Blue"}},
                      NO_CAKE,
                      [](LayerOcclusionTest& test) {
                          test.TapLayer(0, 3);
                          test.StepUntilRisen(0, 3);
                      },
                      {"-++"},
                      {"--+"}},
        OcclusionCase{"LiftedLayerSettled",
                      {{"Red", "Green", "Blue"}},
                      NO_CAKE,
                      [](LayerOcclusionTest& test) { test.Lift(0, 3); },
                      {"-++"},
                      {"---"}},
        // Lifting the bottom layer lifts the stack: the plate is bare under it and every blob shows.
        OcclusionCase{"WholeStackLifted",
                      {{"Red", "Green", "Blue"}},
                      NO_CAKE,
                      [](LayerOcclusionTest& test) { test.Lift(0, 1); },
                      {"--+"},
                      {"+++"}},
        OcclusionCase{"LayerInFlight",
                      {{"Red", "Green", "Blue"}, {"Yellow"}},
                      NO_CAKE,
                      [](LayerOcclusionTest& test) {
                          test.Lift(0, 3);
                          test.DropOn(1);
                          test.StepFor(0.1);
                      },
                      {"-+", "++"},
                      {"--", "-+"}},
        OcclusionCase{"LayerLanded",
                      {{"Red", "Green", "Blue"}, {"Yellow"}},
                      NO_CAKE,
                      [](LayerOcclusionTest& test) {
                          test.Lift(0, 3);
                          test.DropOn(1);
                          test.StepFor(1.0);
                      },
                      {"-+", "-+"},
                      {"--", "--"}},
        // A group flies as one: its layers rest on each other all the way, and only its top shows.
        OcclusionCase{"GroupInFlight",
                      {{"Red", "Green", "Blue"}, {"Yellow"}},
                      NO_CAKE,
                      [](LayerOcclusionTest& test) {
                          test.Lift(0, 2);
                          test.DropOn(1);
                          test.StepFor(0.1);
                      },
                      {"+", "+-+"},
                      {"-", "-++"}},
        OcclusionCase{"GroupLanded",
                      {{"Red", "Green", "Blue"}, {"Yellow"}},
                      NO_CAKE,
                      [](LayerOcclusionTest& test) {
                          test.Lift(0, 2);
                          test.DropOn(1);
                          test.StepFor(1.0);
                      },
                      {"+", "--+"},
                      {"-", "---"}},
        OcclusionCase{"Merged",
                      {{"Green", "Red", "Red"}, {"Red"}},
                      NO_CAKE,
                      [](LayerOcclusionTest& test) {
                          test.Lift(1, 1);
                          test.DropOn(0);
                          test.StepFor(2.0);
                      },
                      {"-+", ""},
                      {"--", ""}},
        // The layer carried onto the merge comes down onto the candy layer after the two go.
        OcclusionCase{"MergeClosingUp",
                      {{"Green", "Red", "Red"}, {"Yellow", "Red", "Blue"}},
                      NO_CAKE,
                      [](LayerOcclusionTest& test) {
                          test.Lift(1, 2);
                          test.DropOn(0);
                          test.StepUntilPlateHolds(0, 3);
                          test.StepFor(0.05);
                      },
                      {"-++", "+"},
                      {"---", "-"}},
        OcclusionCase{"MergeClosedUp",
                      {{"Green", "Red", "Red"}, {"Yellow", "Red", "Blue"}},
                      NO_CAKE,
                      [](LayerOcclusionTest& test) {
                          test.Lift(1, 2);
                          test.DropOn(0);
                          test.StepFor(2.0);
                      },
                      {"--+", "+"},
                      {"---", "-"}},
        // An over-full stack sways, each layer a little further than the one below: the layers stay covered,
        // and the blobs above the bottom one move out from under it.
        OcclusionCase{"OverfullStackSwaying",
                      {{"Red", "Green", "Red", "Green", "Red", "Green", "Red", "Green"}, {"Blue"}},
                      NO_CAKE,
                      [](LayerOcclusionTest& test) {
                          test.Lift(1, 1);
                          test.DropOn(0);
                          test.StepFor(1.5);
                      },
                      {"--------+", ""},
                      {"-++++++++", ""}},
        // A finished cake, being iced, before its box hides it.
        OcclusionCase{"FinishedCake",
                      {{"Yellow"}, {"Blue"}},
                      {"Blue", "Yellow"},
                      [](LayerOcclusionTest& test) {
                          test.Lift(1, 1);
                          test.DropOn(0);
                          test.StepFor(1.0);
                      },
                      {"-+", ""},
                      {"--", ""}}),
    [](const ::testing::TestParamInfo<OcclusionCase>& param) { return param.param.name; });

}  // namespace
}  // namespace board_testing
