/*
 * Instantiates one sample cake layer per look, renders it through a camera and writes a PNG, in
 * two ways. The full capture is a coroutine that gives candy samples time to settle and uses the
 * screenshot camera; the quick one runs its whole loop in a single call through the main camera.
 * Both make their folder first, take samples from MakeSample and destroy each one before the next
 * look. They add to the same counters, which only StartTakingScreenshots resets.
 */
#include "tools/CakeScreenshotController.h"

#include <exception>
#include <system_error>

#include <glm/gtc/quaternion.hpp>

#include "board/StackLayer.h"
#include "board/StackLayerAnimatorController.h"
#include "board/StackLayerParticles.h"
#include "board/StackLayerProperties.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/PictureCapture.h"
#include "flow/GameScenes.h"
#include "mechanics/LayerIconView.h"

namespace {

// The upgrade's animation and sugar burst are over: the candies have grown in and nothing flies round the
// layer.
bool AtRest(const StackLayer& layer) {
    // A missing animator or burst counts as finished, so a layer without one of them does not hold
    // up the capture until the deadline.
    const StackLayerAnimatorController* animation = layer.stackLayerAnimatorController.get();
    const engine::Animator* animator = animation != nullptr ? animation->stackLayerAnimator.get() : nullptr;
    if (animator != nullptr && animator->IsInState(StackLayerAnimatorController::UPGRADE_STATE)) {
        return false;
    }
    const StackLayerParticles* particles = layer.stackLayerParticles.get();
    const engine::ParticleSystem* burst = particles != nullptr ? particles->upgradeParticles.get() : nullptr;
    return burst == nullptr || !burst->isPlaying();
}

}  // namespace

void CakeScreenshotController::MoveToScreenshotsLayer(engine::GameObject& object) {
    object.SetLayer(SCREENSHOTS_LAYER);
    for (engine::Transform* child : object.transform().children()) {
        MoveToScreenshotsLayer(child->gameObject());
    }
}

void CakeScreenshotController::Validate() {
    if (StackLayerScreenshoter* sample = stackLayerScreenshoter.get()) {
        sample->ChangeCandieStatus(hasCandies);
    }
}

std::filesystem::path CakeScreenshotController::FullCaptureFolder() const {
    return iconsFolder.value_or(dataFolder / GameScenes::LAYER_ICONS_FOLDER);
}

void CakeScreenshotController::StartTakingScreenshots() {
    // The flag and counters are set before the routine starts: if it ran at once and failed on its
    // folder, setting them afterwards would overwrite that result.
    capturing_ = true;
    picturesWritten_ = 0;
    failures_ = 0;
    StartCoroutine("TakeScreenshots", TakeScreenshots());
}

engine::Routine CakeScreenshotController::TakeScreenshots() {
    const std::filesystem::path folder = FullCaptureFolder();
    if (!EnsureFolder(folder)) {
        capturing_ = false;
        co_return;
    }
    // The plain pass covers every look before the candy pass begins. Three looks without failures
    // therefore leave picturesWritten_ at 6.
    for (const bool candyPass : {false, true}) {
        for (const std::shared_ptr<const StackLayerSettingsSO>& look : stackLayerSettings) {
            const std::filesystem::path file =
                folder / LayerIconView::FileName(*look, candyPass || hasCandies);
            // Held as a Ref, because the layer may be destroyed during one of the waits below; the
            // Ref then tests false and the remaining steps are skipped.
            const engine::Ref<StackLayer> sample = MakeSample(look);
            // MakeSample has already logged and counted the failure, so the loop only moves on to
            // the next look.
            if (!sample) {
                continue;
            }
            if (candyPass) {
                sample->UpgradeLayer();
            }
            // Comes after the upgrade because the move reaches only the children that exist at the
            // time of the call.
            MoveToScreenshotsLayer(sample->gameObject());
            if (candyPass) {
                // The upgrade grows the candies in from nothing: the picture waits for them.
                const double deadline = engine().time().time() + MAX_SETTLE_SECONDS;
                while (sample && !AtRest(*sample) && engine().time().time() < deadline) {
                    co_await engine::NextFrame{};
                }
            }
            if (sample && CaptureScreenshot(file)) {
                engine().log().Info(SAVED_LOG + file.string());
            }
            co_await engine::EndOfFrame{};
            co_await engine::WaitForSeconds{0.01};
            if (sample) {
                // Removed at once: the next sample stands at the same position on the same render
                // layer, and a leftover would show in its picture.
                engine().DestroyImmediate(sample->gameObject());
            }
        }
    }
    capturing_ = false;
}

// Nothing suspends inside this loop, so the plain pointer from MakeSample is enough here. The
// counters carry on from earlier captures.
void CakeScreenshotController::TakeMultipleScreenshotsFast() {
    const std::filesystem::path folder = dataFolder / screenshotsFolder;
    if (!EnsureFolder(folder)) {
        return;
    }
    engine::PictureCapture* capture = engine().pictureCapture();
    const engine::Camera* camera = engine::Camera::main();
    for (const std::shared_ptr<const StackLayerSettingsSO>& look : stackLayerSettings) {
        StackLayer* sample = MakeSample(look);
        if (sample == nullptr) {
            continue;
        }
        // The plain name is used whatever hasCandies says.
        const std::filesystem::path file = folder / LayerIconView::FileName(*look, false);
        // Tested for each look, so with no renderer or main camera three looks count as three
        // failures.
        if (capture == nullptr || camera == nullptr) {
            Fail("Screenshot: " + file.string() + ": nothing draws the screen");
        } else {
            try {
                capture
                    ->Capture(*camera,
                              {.width = engine().screen().width(), .height = engine().screen().height()})
                    .WritePng(file);
                ++picturesWritten_;
                engine().log().Info(SAVED_LOG + file.string());
            } catch (const std::exception& error) {
                Fail(std::string("Screenshot: ") + error.what());
            }
        }
        engine().DestroyImmediate(sample->gameObject());
    }
}

bool CakeScreenshotController::CaptureScreenshot(const std::filesystem::path& filePath) {
    engine::PictureCapture* capture = engine().pictureCapture();
    const engine::Camera* camera = screenshotCamera.get();
    if (capture == nullptr || camera == nullptr) {
        Fail("Screenshot: " + filePath.string() +
             (camera == nullptr ? ": there is no screenshot camera" : ": no renderer makes pictures"));
        return false;
    }
    // An exception from rendering or writing becomes a counted failure here, so one bad picture
    // does not end the full capture's routine.
    try {
        // Transparent round the layer, which the order cards lay over their own face.
        capture
            ->Capture(*camera,
                      {.width = screenshotWidth, .height = screenshotHeight, .transparentBackground = true})
            .WritePng(filePath);
    } catch (const std::exception& error) {
        Fail(std::string("Screenshot: ") + error.what());
        return false;
    }
    ++picturesWritten_;
    return true;
}

StackLayer* CakeScreenshotController::MakeSample(const std::shared_ptr<const StackLayerSettingsSO>& look) {
    if (cakeLayerTemplate.empty()) {
        Fail("Screenshot: there is no cake layer template");
        return nullptr;
    }
    engine::GameObject& copy =
        cakeLayerTemplate.Instantiate(engine(), transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* layer = copy.GetComponent<StackLayer>();
    auto* properties = copy.GetComponent<StackLayerProperties>();
    // The copy already stands in the scene at this point, so it is destroyed before giving up;
    // otherwise it could appear in later pictures.
    if (layer == nullptr || properties == nullptr) {
        engine().DestroyImmediate(copy);
        Fail("Screenshot: the template makes no cake layer that takes a look");
        return nullptr;
    }
    properties->SetStackLayerSettings(look);
    return layer;
}

bool CakeScreenshotController::EnsureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error code is tested rather than the return value, because create_directories also
    // returns false when the folder already exists.
    if (error) {
        Fail("Screenshot: cannot make the folder " + folder.string() + ": " + error.message());
        return false;
    }
    return true;
}

void CakeScreenshotController::Fail(const std::string& message) {
    ++failures_;
    engine().log().Error(message);
}
