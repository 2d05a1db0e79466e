#pragma once

#include <glm/vec2.hpp>

namespace engine {

// What a pointer did. Cancel ends a touch the system took away (focus lost, a gesture of the OS): the finger
// goes up, but the touch is never a tap.
enum class PointerPhase { Down, Move, Up, Cancel };

// One finger on the screen, from the frame it touched down until the frame it left. Positions are in pixels
// with the origin at the bottom left of the screen; times are on the engine's unscaled clock.
struct Finger {
    int id = 0;
    glm::vec2 screenPosition{0.0f};
    glm::vec2 startScreenPosition{0.0f};
    double downTime = 0.0;
    bool isDown = false;
    // Moved further than the tap distance from where it touched down; such a finger never taps.
    bool isDragging = false;
    // Touched down on an interactable UI element: the UI has it, and the board hears nothing of it.
    bool claimedByUi = false;
    bool wentDownThisFrame = false;
    bool wentUpThisFrame = false;
    // Left because the system cancelled the touch, not because it was lifted.
    bool cancelled = false;
    // How far it moved this frame while dragging (movement before it became a drag is not counted).
    glm::vec2 dragDelta{0.0f};
};

}  // namespace engine
