#include "flow/BoardFraming.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "board/Level.h"
#include "engine/core/Button.h"
#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/UiSystem.h"
#include "flow/CameraSystem.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/ScreenLayout.h"
#include "flow/UserInterfaceManager.h"
#include "flow/VirtualCamera.h"
#include "framework/HudElement.h"

namespace {

// The set-up that places the camera now.
VirtualCamera* ActiveSetup(const CameraSystem& cameras) {
    for (const engine::Ref<engine::GameObject>& setup : cameras.gameVirtualCameras) {
        if (setup && setup->activeInHierarchy()) {
            return setup->GetComponent<VirtualCamera>();
        }
    }
    return nullptr;
}

bool PlayScreenShown() {
    const auto* screens = Kestrel::Pattern::UserInterfaceManager::instance();
    const engine::GameObject* play = screens != nullptr ? screens->gameplayCanvas.get() : nullptr;
    return play != nullptr && play->activeInHierarchy();
}

// How far a transform has moved, counted. Its world values are read, so that any later move of it or of what
// it hangs from counts again.
std::uint64_t WorldVersionOf(const engine::Transform& watched) {
    watched.localToWorldMatrix();
    return watched.worldVersion();
}

Level* CurrentLevel() {
    const GameManager* game = GameManager::instance();
    const Kestrel::LevelManager* levels = game != nullptr ? game->levelManager.get() : nullptr;
    return levels != nullptr ? levels->GetCurrentLevel() : nullptr;
}

}  // namespace

void BoardFraming::Measure(Level& level, const glm::vec3& axis) {
    if (level_.get() != &level) {
        level_ = &level;
        radius_ = 0.0f;
        bottom_ = std::numeric_limits<float>::infinity();
        top_ = -std::numeric_limits<float>::infinity();
    }
    for (const glm::vec3& point : ScreenLayout::BoardPoints(level, true)) {
        radius_ = std::max(radius_, glm::length(glm::vec2(point.x - axis.x, point.z - axis.z)));
        bottom_ = std::min(bottom_, point.y);
        top_ = std::max(top_, point.y);
    }
}

void BoardFraming::LateUpdate() {
    Level* level = CurrentLevel();
    const auto* cameras = gameObject().GetComponent<CameraSystem>();
    VirtualCamera* setup = cameras != nullptr ? ActiveSetup(*cameras) : nullptr;
    engine::Camera* camera = setup != nullptr ? setup->camera.get() : nullptr;
    const engine::Transform* pivot = cameras != nullptr ? cameras->GetCameraPivot() : nullptr;
    if (level == nullptr || camera == nullptr || pivot == nullptr || !PlayScreenShown()) {
        return;
    }
    const engine::Screen& screen = engine().screen();
    const glm::ivec2 screenSize(screen.width(), screen.height());
    if (screenSize != framedScreen_ || screen.safeArea() != framedSafeArea_) {
        framedScreen_ = screenSize;
        framedSafeArea_ = screen.safeArea();
        framesToRefit_ = 2;
    }
    const double now = engine().time().unscaledTime();
    if (framesToRefit_ == 0 && now < nextFraming_) {
        return;
    }
    const bool refit = framesToRefit_ > 0;
    framesToRefit_ = std::max(framesToRefit_ - 1, 0);
    nextFraming_ = now + REFRAME_SECONDS;
    const Inputs inputs = Watch(*level, *setup, *camera, *pivot);
    if (!refit && framedFrom_ == inputs) {
        return;
    }
    // The table turns about the vertical through the pivot.
    Frame(*level, *setup, *camera, pivot->position());
    // Framing lays the screens out and moves the lens: what it leaves is the state the next one starts from.
    framedFrom_ = Watch(*level, *setup, *camera, *pivot);
}

BoardFraming::Inputs BoardFraming::Watch(const Level& level, const VirtualCamera& setup,
                                         const engine::Camera& camera, const engine::Transform& pivot) {
    engine::Engine& running = engine();
    // The elements the board keeps clear of, and the canvases that show them: what moves inside an element
    // (a bouncing icon, a face) leaves its rectangle where it is.
    std::uint64_t elementsMoved = 0;
    for (const engine::Canvas* canvas : running.ui().CanvasesInDrawOrder()) {
        elementsMoved += WorldVersionOf(canvas->transform());
    }
    for (const engine::Button* button : running.FindObjectsOfType<engine::Button>()) {
        elementsMoved += WorldVersionOf(button->transform());
    }
    for (const HudElement* element : running.FindObjectsOfType<HudElement>()) {
        elementsMoved += WorldVersionOf(element->transform());
    }
    const engine::Transform& board = level.transform();
    return {.level = level.id(),
            .setup = setup.id(),
            .boardWorld = WorldVersionOf(board),
            .boardHierarchy = board.hierarchyVersion(),
            .pivotWorld = WorldVersionOf(pivot),
            .cameraWorld = WorldVersionOf(camera.transform()),
            .elementsMoved = elementsMoved,
            .activation = running.activationVersion(),
            .layout = running.ui().layoutVersion(),
            .drawn = running.renderWorld().drawnVersion(),
            .focalLength = camera.focalLength(),
            .fieldOfView = camera.fieldOfView(),
            .lensShift = camera.lensShift(),
            .sensorSize = camera.sensorSize(),
            .pixels = camera.pixelRect()};
}

void BoardFraming::Frame(Level& level, VirtualCamera& setup, engine::Camera& camera, const glm::vec3& axis) {
    Measure(level, axis);
    // The orders are drawn through the camera: their panel is fitted to the camera as it is now.
    engine().ui().UpdateLayout();
    const std::optional<engine::Rect> free =
        ScreenLayout::FreeArea(engine(), ScreenLayout::Elements(engine()));
    if (!free || !(top_ >= bottom_)) {
        return;
    }

    // The outline as the camera shows it, without its lens shift: offsets from the middle of the view.
    glm::vec2 low(std::numeric_limits<float>::infinity());
    glm::vec2 high(-std::numeric_limits<float>::infinity());
    for (const float height : {bottom_, top_}) {
        for (int i = 0; i < RING_POINTS; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / RING_POINTS;
            const glm::vec3 point(axis.x + radius_ * std::cos(angle), height,
                                  axis.z + radius_ * std::sin(angle));
            const glm::vec3 seen = camera.WorldToViewportPoint(point);
            if (seen.z <= camera.nearClipPlane()) {
                return;
            }
            const glm::vec2 offset = glm::vec2(seen) - 0.5f - camera.lensShift();
            low = glm::min(low, offset);
            high = glm::max(high, offset);
        }
    }
    const glm::vec2 outline = high - low;
    if (!(outline.x > 0.0f) || !(outline.y > 0.0f)) {
        return;
    }

    // Zooming multiplies every offset from the middle of the view by the same factor.
    const engine::Rect pixels = camera.pixelRect();
    const glm::vec2 freeLow = (free->position() - pixels.position()) / pixels.size();
    const glm::vec2 freeSize = free->size() / pixels.size();
    const float fit = std::min(freeSize.x / outline.x, freeSize.y / outline.y);
    const float halfWidthTangent = std::tan(glm::radians(camera.fieldOfView()) * 0.5f) * camera.aspect();
    // A zoom divides the tangent of half the view's width.
    const float closest = halfWidthTangent / std::tan(glm::radians(minHorizontalFieldOfView) * 0.5f);
    const float farthest = halfWidthTangent / std::tan(glm::radians(maxHorizontalFieldOfView) * 0.5f);
    const float zoom = std::clamp(fit, farthest, closest);
    setup.focalLength = camera.focalLength() * zoom;
    setup.lensShift = freeLow + freeSize * 0.5f - 0.5f - zoom * (low + high) * 0.5f;
}
