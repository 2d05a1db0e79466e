/*
 * Checks where a frame time report goes: to a text object on screen, or to the log when it cannot
 * be seen there. The readout builds its objects in the engine, so the tests look them up by name
 * and compare their text with the report's own.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/sdl/FrameTimeReadout.h"
#include "engine/text/UiTestFont.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

const FrameTimeReport REPORT{120, 120.0, 8.33, 9.5, 2.0};

class FrameTimeReadoutTest : public EngineTest {
  protected:
    // Null means that nothing is shown, whether the object is absent or has no text.
    const Text* ShownText() {
        GameObject* line = engine.FindGameObject("Frame Time Text");
        return line != nullptr ? line->GetComponent<Text>() : nullptr;
    }
};

TEST_F(FrameTimeReadoutTest, ShowsReportsOnScreenOnlyWhileSwitchedOnAndKeepsThemAcrossScenes) {
    engine.ui().SetDefaultFont(UiTestFont());
    FrameTimeReadout readout(engine, true);
    readout.Show(REPORT);
    // A readout starts switched off, so this report goes nowhere on screen.
    EXPECT_EQ(ShownText(), nullptr);

    readout.SetVisible(true);
    readout.Show(REPORT);
    ASSERT_NE(ShownText(), nullptr);
    EXPECT_EQ(ShownText()->text(), REPORT.ToText());
    // Living in the persistent scene is what lets the readout outlast a scene change.
    EXPECT_EQ(engine.FindGameObject("Frame Time")->scene(), engine.persistentScene());
    EXPECT_FALSE(logged.Contains(REPORT.ToText()));

    readout.SetVisible(false);
    EXPECT_EQ(ShownText(), nullptr);
}

TEST_F(FrameTimeReadoutTest, WritesToTheLogWhenNobodySeesTheScreenOrThereIsNoFont) {
    // The flag says whether somebody can see the screen. Here it is true, and the missing default
    // font alone sends the report to the log.
    FrameTimeReadout withoutFont(engine, true);
    withoutFont.SetVisible(true);
    withoutFont.Show(REPORT);
    EXPECT_TRUE(logged.Contains("Frame time: " + REPORT.ToText()));

    engine.ui().SetDefaultFont(UiTestFont());
    // Clears the first readout's line so that the count of one belongs to the second.
    logged.Clear();
    FrameTimeReadout offscreen(engine, false);
    offscreen.SetVisible(true);
    offscreen.Show(REPORT);
    EXPECT_EQ(logged.Count("Frame time: " + REPORT.ToText()), 1u);
    EXPECT_EQ(ShownText(), nullptr);
}

TEST_F(FrameTimeReadoutTest, TakesItsObjectsAwayWhenItGoes) {
    engine.ui().SetDefaultFont(UiTestFont());
    {
        FrameTimeReadout readout(engine, true);
        readout.SetVisible(true);
        readout.Show(REPORT);
        ASSERT_NE(engine.FindGameObject("Frame Time"), nullptr);
    }
    EXPECT_EQ(engine.FindGameObject("Frame Time"), nullptr);
}

}  // namespace
}  // namespace engine::testing
