/*
 * Drives the icon capture on an engine that cannot draw, so the checks rest on folders, failure
 * counts, log lines and the samples left in the scene. A test takes its controller from Studio(),
 * changes the controller's public fields, and then captures either over many frames through
 * RunCapture or in one direct call. Output goes below a temporary scratch folder owned by the
 * fixture.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "board/StackLayer.h"
#include "engine/store/PlayerDataFolder.h"
#include "support/EngineTest.h"
#include "tools/CakeScreenshotController.h"
#include "tools/IconStudio.h"
#include "tools/StackLayerScreenshoter.h"

namespace {

namespace fs = std::filesystem;

// The tool as `torte icons` builds it, on an engine with no renderer.
class CakeIconToolTest : public engine::testing::EngineTest {
  protected:
    CakeScreenshotController& Studio() {
        return IconStudio::BuildLayerIcons(engine,
                                           {.dataFolder = scratch.path(), .iconsFolder = Out(), .size = 32});
    }
    fs::path Out() const { return scratch.path() / "icons"; }
    // Log lines holding `text`.
    std::size_t Mentions(const std::string& text) const {
        std::size_t count = 0;
        for (const engine::LogEntry& entry : logged.entries()) {
            // Counts entries, not occurrences: a line that holds the text twice still adds one.
            count += entry.text.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Steps until the full capture ends, at most a simulated minute.
    void RunCapture(CakeScreenshotController& controller) {
        // The capture goes on only while frames are stepped. The limit of 7200 frames, 120 a
        // second, keeps a capture that hangs from blocking the test run.
        controller.StartTakingScreenshots();
        for (int frame = 0; frame < 120 * 60 && controller.capturing(); ++frame) {
            runner.StepFrame();
        }
        ASSERT_FALSE(controller.capturing());
    }

    engine::PlayerDataFolder scratch = engine::PlayerDataFolder::CreateTemporary();
};

TEST_F(CakeIconToolTest, AnEmptyLookListMakesTheFolderAndWritesNothing) {
    CakeScreenshotController& controller = Studio();
    // With no looks left, making the folder is the only work that remains, so both counters must
    // stay at zero.
    controller.stackLayerSettings.clear();
    RunCapture(controller);
    EXPECT_TRUE(fs::is_directory(Out()));
    EXPECT_TRUE(fs::is_empty(Out()));
    EXPECT_EQ(controller.failures(), 0);
    EXPECT_EQ(controller.picturesWritten(), 0);
}

TEST_F(CakeIconToolTest, WithoutARendererEveryPictureFailsAloudAndEverySampleIsGone) {
    CakeScreenshotController& controller = Studio();
    RunCapture(controller);
    // Two pictures are tried for each colour type, and the log must hold one line for each
    // failure, so a picture that failed silently would show up in the counts.
    EXPECT_EQ(controller.failures(), 2 * COLOR_TYPE_COUNT);
    EXPECT_EQ(controller.picturesWritten(), 0);
    EXPECT_EQ(Mentions("no renderer makes pictures"), 2u * COLOR_TYPE_COUNT);
    EXPECT_EQ(Mentions(CakeScreenshotController::SAVED_LOG), 0u);
    // Only the preview sample is left, on the render layer the capture camera leaves out.
    const auto layers = engine.FindObjectsOfType<StackLayer>(true);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_NE(layers[0]->gameObject().layer(), CakeScreenshotController::SCREENSHOTS_LAYER);
}

TEST_F(CakeIconToolTest, APathThatCannotBeAFolderEndsTheCaptureWithAnError) {
    CakeScreenshotController& controller = Studio();
    // An ofstream does not create missing directories, so the scratch folder has to exist before
    // the file is written into it.
    fs::create_directories(scratch.path());
    std::ofstream(scratch.path() / "file") << "x";
    // The parent of the wanted folder is now a regular file, so creating the folder fails for root
    // too.
    controller.iconsFolder = scratch.path() / "file" / "icons";
    RunCapture(controller);
    // One failure for the whole capture, not one per look: it ends before the first picture.
    EXPECT_EQ(controller.failures(), 1);
    EXPECT_EQ(Mentions("cannot make the folder"), 1u);
}

TEST_F(CakeIconToolTest, TheQuickCaptureMakesItsFolderUnderTheDataFolderAndTakesEveryLookInOneCall) {
    CakeScreenshotController& controller = Studio();
    // No frames are stepped here, so the results must be complete when the call returns.
    controller.TakeMultipleScreenshotsFast();
    EXPECT_TRUE(fs::is_directory(scratch.path() / CakeScreenshotController::DEFAULT_SCREENSHOTS_FOLDER));
    // No renderer draws the screen here: every look is tried and fails aloud, and no sample is left.
    EXPECT_EQ(controller.failures(), COLOR_TYPE_COUNT);
    EXPECT_EQ(Mentions("nothing draws the screen"), static_cast<std::size_t>(COLOR_TYPE_COUNT));
    EXPECT_EQ(engine.FindObjectsOfType<StackLayer>(true).size(), 1u);
}

TEST_F(CakeIconToolTest, ThePreviewSampleShowsCandiesExactlyWhenTheFirstPassDoes) {
    CakeScreenshotController& controller = Studio();
    StackLayerScreenshoter& sample = *controller.stackLayerScreenshoter;
    ASSERT_TRUE(sample.candiesWrapper);
    EXPECT_EQ(sample.allCandies.size(), sample.candiesWrapper->transform().childCount());
    EXPECT_FALSE(sample.candiesWrapper->activeSelf());
    controller.hasCandies = true;
    // Validate carries the flag over to the sample. Both directions are checked, so that switching
    // the candies off again is covered as well.
    controller.Validate();
    EXPECT_TRUE(sample.candiesWrapper->activeSelf());
    controller.hasCandies = false;
    controller.Validate();
    EXPECT_FALSE(sample.candiesWrapper->activeSelf());
}

}  // namespace
