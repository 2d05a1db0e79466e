#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Button;
class Collider;
class Engine;
}  // namespace engine

namespace torte {

// A tap that cannot be made: its target is gone or nothing of it can be seen from the camera.
class TapError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Taps the way a finger does: through the touch service, at a screen point chosen so that what the finger
// meets there is the target. Points over the UI are never chosen for the board, since the UI would take
// the finger. The owner says how a frame is run, so that a headless run or a benchmark steps the frames.
class ScreenTapper {
  public:
    using FrameStep = std::function<void()>;

    // Where a finger presses a button, or what keeps it from the button.
    struct ButtonSpot {
        std::optional<glm::vec2> point;
        // Set when there is no point, as a sentence about the button.
        std::string problem;
    };

    ScreenTapper(engine::Engine& engine, FrameStep stepFrame)
        : engine_(engine), stepFrame_(std::move(stepFrame)) {}

    // The first screen point, in a fixed order of points over the collider's surface, whose ray from the
    // main camera hits this collider first; none when no such point exists.
    std::optional<glm::vec2> PointOn(const engine::Collider& target) const;
    // A screen point whose ray hits no collider and that is over no UI element; none when there is none.
    std::optional<glm::vec2> EmptyPoint() const;
    // The first point, centre first, at which a finger reaches the button on the object named
    // `objectName`: a canvas shows it, it can be pressed now and nothing lies over it there.
    ButtonSpot LocateButton(const std::string& objectName) const;
    std::optional<glm::vec2> ButtonPoint(const std::string& objectName) const {
        return LocateButton(objectName).point;
    }

    // Moves the pointer there and puts a finger down; the finger leaves a frame later.
    void Tap(const glm::vec2& screen);

  private:
    // Points of the button's rectangle on the screen, centre first.
    static std::vector<glm::vec2> ButtonPoints(const engine::Button& button);
    // On the main camera's part of the screen.
    bool IsInView(const glm::vec2& screen) const;
    const engine::Collider* FirstHit(const glm::vec2& screen) const;

    engine::Engine& engine_;
    FrameStep stepFrame_;
};

}  // namespace torte
