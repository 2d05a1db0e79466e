#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/StackLayerSettingsSO.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectTemplate.h"
#include "tools/StackLayerScreenshoter.h"

class StackLayer;

// The cake icon tool: for every layer look it places one sample layer in front of its own camera, renders it
// offscreen and writes the picture as a PNG, once plain and once in its candy form. The order cards show
// these pictures (LayerPictureSet).
class CakeScreenshotController final : public engine::Component {
  public:
    // The render layer of the samples, the only one the capture camera draws.
    static constexpr const char* SCREENSHOTS_LAYER = "screenshots";
    static constexpr const char* DEFAULT_SCREENSHOTS_FOLDER = "CakeLayerScreenshots";
    static constexpr std::int32_t DEFAULT_SCREENSHOT_SIDE = 512;
    static constexpr const char* SAVED_LOG = "Screenshot saved to: ";
    // How long a candy sample may take to come to rest after its upgrade before it is taken as it is.
    static constexpr double MAX_SETTLE_SECONDS = 5.0;

    // The layer looks to capture, one picture each.
    std::vector<std::shared_ptr<const StackLayerSettingsSO>> stackLayerSettings;
    // A cake layer whose StackLayerProperties takes a look (BoardObjectFactory::StackLayerTemplate).
    engine::ObjectTemplate cakeLayerTemplate;
    // The quick capture's folder, under dataFolder.
    std::string screenshotsFolder = DEFAULT_SCREENSHOTS_FOLDER;
    engine::Ref<engine::Camera> screenshotCamera;
    std::int32_t screenshotWidth = DEFAULT_SCREENSHOT_SIDE;
    std::int32_t screenshotHeight = DEFAULT_SCREENSHOT_SIDE;
    engine::Ref<StackLayerScreenshoter> stackLayerScreenshoter;
    // Whether the first pass shows candies: its pictures are then named as the candy ones, which the second
    // pass writes over.
    bool hasCandies = false;
    // The game's data folder: the full capture writes into its icon folder (GameScenes::LAYER_ICONS_FOLDER)
    // unless iconsFolder is given.
    std::filesystem::path dataFolder;
    std::optional<std::filesystem::path> iconsFolder;

    // Authoring refresh: the sample shows candies exactly when hasCandies is set.
    void Validate();
    // Starts the full capture, a routine over many frames (see capturing()).
    void StartTakingScreenshots();
    // The quick capture: for every look, in one call, a sample and a picture of the whole screen as the
    // main camera shows it, into screenshotsFolder.
    void TakeMultipleScreenshotsFast();
    // Renders one picture through screenshotCamera and writes it to `filePath`, replacing any file there.
    // False, with an error logged, when no renderer makes pictures or the file cannot be written.
    bool CaptureScreenshot(const std::filesystem::path& filePath);

    // The full capture is under way.
    bool capturing() const { return capturing_; }
    // Pictures written and pictures that failed since the last full capture started.
    int picturesWritten() const { return picturesWritten_; }
    int failures() const { return failures_; }
    // Where the full capture writes.
    std::filesystem::path FullCaptureFolder() const;
    // Puts an object and everything under it on SCREENSHOTS_LAYER.
    static void MoveToScreenshotsLayer(engine::GameObject& object);

  private:
    engine::Routine TakeScreenshots();
    // A sample of `look` at the controller's position, unrotated; null, with an error logged, when the
    // template makes no cake layer.
    StackLayer* MakeSample(const std::shared_ptr<const StackLayerSettingsSO>& look);
    // Makes the folder when it is missing; false, with an error logged, when it cannot.
    bool EnsureFolder(const std::filesystem::path& folder);
    void Fail(const std::string& message);

    bool capturing_ = false;
    int picturesWritten_ = 0;
    int failures_ = 0;
};
