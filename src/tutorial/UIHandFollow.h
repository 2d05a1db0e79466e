#pragma once

#include "engine/core/Component.h"

// A hand drawn where the player's finger (or the mouse, on a computer) is, on a canvas over the screens:
// it is put on the pointer every frame, moved down by a padding so that its fingertip, not its middle, sits
// on the point.
class UIHandFollow final : public engine::Component {
  public:
    // Below the pointer, in canvas units, unless a flag asks for another.
    static constexpr float DEFAULT_PADDING = 100.0f;
    // The larger pictures: a photographed hand, and the hand of a recording.
    static constexpr float REALISTIC_PADDING = 200.0f;
    static constexpr float VIDEO_PADDING = 200.0f;

    bool isRealistic = false;
    bool isVideo = false;
    bool isCustomPadding = false;
    float customPadding = 0.0f;

    // The padding the flags give: the first flag set decides.
    float Padding() const;

  private:
    void Update() override;
};
