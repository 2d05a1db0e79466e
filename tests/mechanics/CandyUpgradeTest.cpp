/*
 * Checks a layer's upgrade to candies and its merge animation, by state and by the scales the
 * animations produce. The tests start an action on a layer, advance the clock to a chosen moment
 * and read the animator, the candies and the layer's body. Two transforms are kept apart
 * throughout: the animations scale the body that carries the renderer, while the layer object
 * itself must stay at full scale.
 */
#include <string>

#include "board/StackLayerAnimatorController.h"
#include "board/StackLayerParticles.h"
#include "board/StackLayerProperties.h"
#include "board/StackingTestKit.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "mechanics/CandyUpgradeAnimations.h"

namespace board_testing {
namespace {

// The upgrade state as the animation asset names it: a Cyrillic capital Es, then Latin letters.
const std::string UPGRADE_STATE_NAME = "\u0421akeFull_Upgrade";

class CandyUpgradeTest : public StackingTest {
  protected:
    // Needs a layer that has its animator controller, so it does not suit the bare layer built by
    // hand below.
    static engine::Animator& AnimatorOf(const StackLayer& layer) {
        return *layer.stackLayerAnimatorController->stackLayerAnimator;
    }
    static engine::Transform& BodyOf(const StackLayer& layer) {
        return layer.gameObject().GetComponent<StackLayerProperties>()->stackLayerRenderer->transform();
    }
};

TEST_F(CandyUpgradeTest, UpgradeShowsTheCandiesPlaysItsAnimationAndBurstAndKeepsTheColour) {
    StackLayer& layer = Layer(ColorType::Red);
    runner.StepFrame();

    layer.UpgradeLayer();

    EXPECT_EQ(layer.GetStackLayerUpgrade(), StackLayerUpgrade::Candies);
    EXPECT_TRUE(layer.stackLayerCandies->activeSelf());
    EXPECT_EQ(layer.GetLayerID(), 10);
    EXPECT_TRUE(AnimatorOf(layer).IsInState(UPGRADE_STATE_NAME));
    EXPECT_TRUE(layer.stackLayerParticles->upgradeParticles->isPlaying());
    // A moment inside the animation, when the candies are shown but not yet at full size.
    runner.Advance(0.15);
    EXPECT_LT(layer.stackLayerCandies->transform().localScale().x, 1.0f) << "the candies grow in";

    // Together with the 0.15 already advanced this passes the end of the animation, so the
    // animator must be back in idle with the scales restored to exactly 1.
    runner.Advance(CandyUpgradeAnimations::UPGRADE_LENGTH);

    EXPECT_TRUE(AnimatorOf(layer).IsInState(CandyUpgradeAnimations::IDLE_STATE));
    EXPECT_EQ(layer.stackLayerCandies->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(BodyOf(layer).localScale(), glm::vec3(1.0f));
    EXPECT_EQ(layer.GetStackLayerUpgrade(), StackLayerUpgrade::Candies);
}

TEST_F(CandyUpgradeTest, UpgradeStateAnswersOnlyToItsCyrillicName) {
    StackLayer& layer = Layer(ColorType::Blue);
    runner.StepFrame();

    // This name begins with a Latin C. It looks the same as the real state's name but is a
    // different string, so the request is logged and ignored and the animator stays in idle.
    AnimatorOf(layer).Play("CakeFull_Upgrade");

    EXPECT_TRUE(AnimatorOf(layer).IsInState(CandyUpgradeAnimations::IDLE_STATE));
    EXPECT_TRUE(logged.Contains("Animator on 'Layer': no state named 'CakeFull_Upgrade', ignored"));
}

TEST_F(CandyUpgradeTest, LayerWithoutAnimationsOrParticlesIsStillUpgradedSilently) {
    engine::GameObject& object = Create("BareLayer");
    auto& layer = object.AddComponent<StackLayer>();
    engine::GameObject& candies = Create("Candies", &object);
    // Hidden at first, so that finding them active later proves the upgrade switched them on.
    candies.SetActive(false);
    layer.stackLayerCandies = &candies;

    layer.UpgradeLayer();
    layer.PlayMergeAnimation();
    // A coroutine does its work over frames, so two are stepped before the log is checked for
    // complaints.
    layer.StartCoroutine("PlayPoofParticles", layer.PlayPoofParticles());
    runner.StepFrames(2);

    EXPECT_EQ(layer.GetStackLayerUpgrade(), StackLayerUpgrade::Candies);
    EXPECT_TRUE(candies.activeSelf());
    EXPECT_TRUE(logged.entries().empty());
}

TEST_F(CandyUpgradeTest, MergeAnimationFlattensTheArtButNotTheLayerAndHoldsIt) {
    StackLayer& layer = Layer(ColorType::Green);
    runner.StepFrame();

    layer.PlayMergeAnimation();
    runner.Advance(0.35);

    EXPECT_TRUE(AnimatorOf(layer).IsInState(StackLayerAnimatorController::MERGE_STATE));
    // The flattening shows in the body's height alone; the layer object's scale is left free for
    // tweens that move or resize the whole layer.
    EXPECT_LT(BodyOf(layer).localScale().y, 0.05f);
    EXPECT_EQ(layer.transform().localScale(), glm::vec3(1.0f))
        << "tweens keep the layer object to themselves";
    // Well after the flattening, at 0.85 in total, the body must still be flat: an animator that
    // returned to idle here would make the layer pop back up.
    runner.Advance(0.5);
    EXPECT_LT(BodyOf(layer).localScale().y, 0.05f) << "flat until the merge takes it away";
}

}  // namespace
}  // namespace board_testing
