/*
 * Checks the path from browser coordinates to the engine's fingers. PHONE turns CSS points,
 * measured from the top left, into screen pixels measured from the bottom left; the translator
 * uses the same viewport and passes touches and mouse presses to the touch service under finger
 * numbers of its own. Events wait for the next frame, so the tests send some and then call
 * Fingers(), which steps a frame and describes what the service holds.
 */
#include <string>
#include <vector>

#include "engine/core/TouchInput.h"
#include "engine/device/CssViewport.h"
#include "engine/input/WebPointerTranslator.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

// A phone of 390 x 844 CSS pixels at 3 pixels each.
const CssViewport PHONE{{390.0f, 844.0f}, {1170, 2532}};

// Y is flipped as well as scaled: a point 44 down the page is 844 - 44 = 800 from the bottom, and
// 800 * 3 = 2400.
TEST(CssViewportTest, TurnsPagePointsIntoScreenPixelsFromTheBottomLeft) {
    EXPECT_EQ(PHONE.ToScreen({0.0f, 0.0f}), glm::vec2(0.0f, 2532.0f));
    EXPECT_EQ(PHONE.ToScreen({390.0f, 844.0f}), glm::vec2(1170.0f, 0.0f));
    EXPECT_EQ(PHONE.ToScreen({100.0f, 44.0f}), glm::vec2(300.0f, 2400.0f));
}

TEST(CssViewportTest, LeavesTheSafeAreaInsideTheInsets) {
    struct Case {
        const char* name;
        glm::vec4 insets;  // top, right, bottom, left
        Rect expected;
    };
    // Insets are CSS pixels, so a bottom inset of 34 lifts y to 102 and a top one of 47 takes
    // another 141 off the height. In the last case 500 + 400 is more than the page's 844.
    const std::vector<Case> cases{
        {"none", {0, 0, 0, 0}, {0, 0, 1170, 2532}},
        {"notch and home indicator", {47, 0, 34, 0}, {0, 102, 1170, 2532 - 141 - 102}},
        {"on its side", {0, 47, 21, 47}, {141, 63, 1170 - 282, 2532 - 63}},
        {"negative insets count as none", {-5, -5, -5, -5}, {0, 0, 1170, 2532}},
        {"insets that leave nothing leave the whole screen", {500, 0, 400, 0}, {0, 0, 1170, 2532}},
    };
    for (const Case& c : cases) {
        const Rect area = PHONE.SafeArea(c.insets);
        EXPECT_EQ(glm::vec4(area.x, area.y, area.width, area.height),
                  glm::vec4(c.expected.x, c.expected.y, c.expected.width, c.expected.height))
            << c.name;
    }
}

class WebPointerTranslatorTest : public EngineTest {
  protected:
    WebPointerTranslatorTest() { pointers.SetViewport(PHONE); }

    // The fingers the touch service holds after the next frame, as "id@x,y" with "up" or "cancelled".
    std::vector<std::string> Fingers() {
        // Stepping here means a lifted finger is listed as up by one call and gone from the next.
        runner.StepFrame();
        std::vector<std::string> seen;
        for (const Finger& finger : engine.touch().fingers()) {
            seen.push_back(std::to_string(finger.id) + "@" +
                           std::to_string(static_cast<int>(finger.screenPosition.x)) + "," +
                           std::to_string(static_cast<int>(finger.screenPosition.y)) +
                           (finger.cancelled ? " cancelled"
                            : finger.isDown  ? ""
                                             : " up"));
        }
        return seen;
    }

    WebPointerTranslator pointers{engine.touch()};
};

TEST_F(WebPointerTranslatorTest, EveryTouchIsAFingerOfItsOwnWithTheSmallestFreeNumber) {
    pointers.TouchDown(17, {10, 44});
    pointers.TouchDown(4, {100, 44});
    EXPECT_EQ(Fingers(), (std::vector<std::string>{"0@30,2400", "1@300,2400"}));
    pointers.TouchUp(17, {10, 44}, false);
    EXPECT_EQ(Fingers(), (std::vector<std::string>{"0@30,2400 up", "1@300,2400"}));
    // Number 0 is free again once the lifted finger has left; the newcomer is still listed last.
    pointers.TouchDown(9, {200, 44});
    EXPECT_EQ(Fingers(), (std::vector<std::string>{"1@300,2400", "0@600,2400"}));
}

TEST_F(WebPointerTranslatorTest, TheBrowsersMouseEchoOfATouchIsDropped) {
    pointers.TouchDown(1, {10, 44});
    pointers.TouchUp(1, {10, 44}, false);
    // Uses up the frame in which the touch ends, so the next list shows just what the mouse adds.
    Fingers();
    pointers.MouseDown({10, 44}, WebPointerTranslator::MOUSE_ECHO_SECONDS / 2);
    pointers.MouseUp({10, 44});
    EXPECT_TRUE(Fingers().empty());
    pointers.MouseDown({100, 44}, WebPointerTranslator::MOUSE_ECHO_SECONDS * 2);
    EXPECT_EQ(Fingers(), (std::vector<std::string>{"0@300,2400"}));
}

TEST_F(WebPointerTranslatorTest, HidingThePageCancelsTheFingersDown) {
    pointers.TouchDown(1, {10, 44});
    pointers.MouseMove({50, 50});
    Fingers();
    pointers.CancelAll();
    // A lift that arrives after the cancel must not turn the cancelled finger into one that is up.
    pointers.TouchUp(1, {10, 44}, false);
    EXPECT_EQ(Fingers(), (std::vector<std::string>{"0@30,2400 cancelled"}));
    EXPECT_TRUE(Fingers().empty());
}

}  // namespace
}  // namespace engine::testing
