/*
 * Finds screen points at which a finger would meet a wanted target, and plays a tap as touch
 * events over two frames. Board searches go through FingerReach, while buttons are tested by
 * raycasting a UI snapshot. The searches run no frames, so a point holds for the screen as it was
 * when asked; Tap presses whatever lies there without checking again.
 */
#include "tools/ScreenTapper.h"

#include <array>

#include "engine/core/Button.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Graphic.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiFrame.h"
#include "engine/core/UiSystem.h"
#include "engine/device/Screen.h"
#include "engine/input/FingerReach.h"

namespace torte {
namespace {

// Press and release carry the same id, so that they belong to one finger.
constexpr int FINGER_ID = 0;
// How far inside a button's edges its points keep, as a fraction of its size.
constexpr float EDGE_MARGIN = 0.08f;
// The grid of screen points searched for an empty spot, per side.
constexpr int EMPTY_GRID = 24;

}  // namespace

bool ScreenTapper::IsInView(const glm::vec2& screen) const {
    return engine::FingerReach::IsInView(engine_, screen);
}

const engine::Collider* ScreenTapper::FirstHit(const glm::vec2& screen) const {
    return engine::FingerReach::FirstHit(engine_, screen);
}

std::optional<glm::vec2> ScreenTapper::PointOn(const engine::Collider& target) const {
    return engine::FingerReach::PointOn(engine_, target);
}

std::optional<glm::vec2> ScreenTapper::EmptyPoint() const {
    const engine::Camera* camera = engine_.cameras().main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const engine::UiFrame& ui = engine_.ui().Snapshot();
    const engine::Rect area = camera->pixelRect();
    // Row by row from the bottom, the rows nearest the player first.
    for (int row = 0; row < EMPTY_GRID; ++row) {
        for (int column = 0; column < EMPTY_GRID; ++column) {
            // Samples the centres of the grid's cells, which keeps points off the edges: with x 0
            // and width 1200, columns 0 and 23 give 25 and 1175. A gap smaller than a cell can be
            // missed.
            const glm::vec2 screen(area.x + area.width * (static_cast<float>(column) + 0.5f) / EMPTY_GRID,
                                   area.y + area.height * (static_cast<float>(row) + 0.5f) / EMPTY_GRID);
            if (IsInView(screen) && FirstHit(screen) == nullptr && ui.Raycast(screen) == nullptr) {
                return screen;
            }
        }
    }
    return std::nullopt;
}

std::vector<glm::vec2> ScreenTapper::ButtonPoints(const engine::Button& button) {
    const engine::Rect area = button.rectTransform().screenRect();
    std::vector<glm::vec2> points{button.rectTransform().screenCenter()};
    // Spreading points over the rectangle lets a partly covered button still be reached: one at x
    // 100 and 200 wide is tried at 116, 200 and 284.
    constexpr std::array<float, 3> steps{EDGE_MARGIN, 0.5f, 1.0f - EDGE_MARGIN};
    for (float y : steps) {
        for (float x : steps) {
            points.emplace_back(area.x + area.width * x, area.y + area.height * y);
        }
    }
    return points;
}

ScreenTapper::ButtonSpot ScreenTapper::LocateButton(const std::string& objectName) const {
    const engine::UiFrame& ui = engine_.ui().Snapshot();
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine_.screen().width()),
                              static_cast<float>(engine_.screen().height())};
    const std::string button = "the button on '" + objectName + "'";
    // Keeps the latest reason found: when several shown buttons have this name and none can be
    // pressed, the last one decides the message.
    std::string problem = "no button on an object named '" + objectName + "' is shown";
    for (engine::Button* candidate : engine_.FindObjectsOfType<engine::Button>()) {
        if (!candidate->enabled() || candidate->gameObject().name() != objectName ||
            candidate->rectTransform().canvas() == nullptr) {
            continue;
        }
        if (!candidate->IsInteractable()) {
            problem = button + " is shown but cannot be pressed now";
            continue;
        }
        // Stands until one of the points finds something else lying over the button.
        problem = button + " is off the screen";
        for (const glm::vec2& point : ButtonPoints(*candidate)) {
            if (!screen.Contains(point)) {
                continue;
            }
            const engine::Graphic* top = ui.Raycast(point);
            // Compares the control itself and not its name, so another button of the same name on
            // top counts as a cover.
            if (engine::UiSystem::ControlAbove(top) == candidate) {
                return {point, {}};
            }
            if (top != nullptr) {
                problem = button + " is covered by '" + top->gameObject().name() + "'";
            }
        }
    }
    return {std::nullopt, problem};
}

void ScreenTapper::Tap(const glm::vec2& screen) {
    engine::TouchInput& touch = engine_.touch();
    // Move and Down go into one frame, and Up is queued only after that frame has run, so press
    // and release fall in separate frames. The second step runs the frame for the release before
    // this returns.
    touch.QueuePointerEvent(FINGER_ID, engine::PointerPhase::Move, screen);
    touch.QueuePointerEvent(FINGER_ID, engine::PointerPhase::Down, screen);
    stepFrame_();
    touch.QueuePointerEvent(FINGER_ID, engine::PointerPhase::Up, screen);
    stepFrame_();
}

}  // namespace torte
