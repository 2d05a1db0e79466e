/*
 * Runs the UI tweens on real elements and checks the values they reach as the runner advances
 * time. Each test starts tweens on something under the fixture's canvas, advances part or all of
 * their duration, and reads the element back. Completion callbacks and listeners write to locals
 * of the test, which therefore have to outlive any call made to them.
 */
#include <algorithm>
#include <vector>

#include "engine/core/CanvasGroup.h"
#include "engine/core/UiTestKit.h"
#include "engine/curves/EaseTypes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

namespace engine::testing {
namespace {

class UiTweensTest : public UiTest {
  protected:
    UiTweensTest() : canvas(AddCanvas()) {}

    Canvas& canvas;
};

TEST_F(UiTweensTest, AnchoredPositionAndSizeTweensMoveTheElementAgainstItsAnchors) {
    RectTransform& rect = AddElement("Finger", canvas.gameObject(),
                                     {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {}, {0.0f, 100.0f}});
    UiTweens::AnchorPosition(rect, {0.0f, -200.0f}, 0.5).SetEase(Ease::Linear);
    UiTweens::Size(rect, {540.0f, 300.0f}, 0.5).SetEase(Ease::Linear);
    runner.Advance(0.25);
    // Halfway through a linear tween from 0 to -200; the tolerance allows for where the last step
    // falls.
    EXPECT_NEAR(rect.anchoredPosition().y, -100.0f, 2.0f);
    runner.Advance(0.25);
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(0.0f, -200.0f));
    // The size is reached through sizeDelta, keeping the stretch across the canvas.
    EXPECT_EQ(rect.size(), glm::vec2(540.0f, 300.0f));
    EXPECT_EQ(rect.anchorMax(), glm::vec2(1.0f, 1.0f));
    // At half scale the element is 270 x 150 pixels, and its top edge, 860, lies 100 pixels (200
    // units) below the canvas top at 960.
    EXPECT_EQ(rect.screenRect(), (Rect{135.0f, 710.0f, 270.0f, 150.0f}));
}

TEST_F(UiTweensTest, FadesReachTheirAlphaOnImagesAndCanvasGroups) {
    UiImage& image = AddImage("Fade", canvas.gameObject(), {});
    CanvasGroup& group = canvas.gameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);
    bool faded = false;
    UiTweens::Fade(group, 1.0f, 0.3).OnComplete([&faded] { faded = true; });
    UiTweens::Fade(image, 0.0f, 1.0);
    // Both tweens on the image take its alpha to 0 over the same second, so the end value is the
    // same whichever writes last.
    UiTweens::Color(image, {1.0f, 0.0f, 0.0f, 0.0f}, 1.0);
    runner.Advance(0.3);
    EXPECT_TRUE(faded);
    EXPECT_EQ(group.alpha(), 1.0f);
    runner.Advance(0.7);
    EXPECT_EQ(image.color(), glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(UiTweensTest, ASliderTweenAnnouncesEveryStepAndIsDroppedWithTheSlider) {
    auto& slider = AddElement("Progress", canvas.gameObject(), {}).gameObject().AddComponent<Slider>();
    std::vector<float> heard;
    slider.onValueChanged().AddListener(slider, [&heard](float value) { heard.push_back(value); });
    UiTweens::Value(slider, 1.0f, 0.5);
    runner.Advance(0.5);
    EXPECT_EQ(slider.value(), 1.0f);
    // Half a second has to bring at least 50 calls, so a tween that set just the end value would
    // fail here.
    ASSERT_GE(heard.size(), 50u);
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_EQ(heard.back(), 1.0f);

    bool completed = false;
    UiTweens::Value(slider, 0.0f, 0.5).OnComplete([&completed] { completed = true; });
    runner.Advance(0.1);
    engine.Destroy(slider.gameObject());
    // Runs to 0.6 s, past the tween's 0.5 s end, so a tween that had outlived its slider would
    // have completed by now.
    runner.Advance(0.5);
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace engine::testing
