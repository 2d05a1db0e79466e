#pragma once

#include <glm/vec2.hpp>

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class UiImage;
}  // namespace engine

class MaskController;
class ScreenKit;
class UIFingerController;
class UIMaskController;

// Builds the pointing fingers of the tutorials, all drawn with the one hand of FingerArt: the finger that
// taps at a point of the board (which the hint points with too), the finger that glides a move from one
// mark to another, and the hand that follows the player's own finger.
class FingerBuilder final {
  public:
    // About a layer's width on the reference screen.
    static constexpr glm::vec2 HIGHLIGHT_SIZE{300.0f, 300.0f};
    static constexpr float FINGER_SIZE = 250.0f;
    // One glide of a move, from the lifted layer to where it goes.
    static constexpr double MOVE_SECONDS = 1.6;
    static constexpr const char* PLAYER_HAND_NAME = "PlayerHand";

    FingerBuilder() = delete;

    // A ring over the point, kept there by its UIMaskController, with the finger tapping on it.
    struct Pointer {
        UIMaskController& highlight;
        engine::UiImage& ring;
        engine::Animator& finger;
    };
    static Pointer BuildPointer(ScreenKit& kit, engine::GameObject& parent, engine::RectTransform& canvas);

    // Two marks, each placed once over a point of the board by its MaskController, and a finger gliding
    // from the first to the second. All of it under `MoveTrail`, which starts hidden.
    struct MoveTrail {
        engine::GameObject& root;
        MaskController& from;
        MaskController& to;
        UIFingerController& finger;
    };
    static MoveTrail BuildMoveTrail(ScreenKit& kit, engine::GameObject& parent,
                                    engine::RectTransform& canvas);

    // The hand that follows the pointer with its fingertip on it, pressing as the finger touches.
    static engine::GameObject& BuildPlayerHand(ScreenKit& kit, engine::GameObject& parent);
};
