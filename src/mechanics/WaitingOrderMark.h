#pragma once

#include <cstdint>
#include <optional>

#include "board/DigitText.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Level;
class StackPosition;

// On an ordered level, explains a plate that holds the cake of an order the check does not take yet: over
// its stack `mark` shows that order's number and a small clock, turned to the camera, until the check takes
// the cake. Presentation only: when a cake counts is the cake check's.
class WaitingOrderMark final : public engine::Component {
  public:
    // Above the top layer, in world units.
    static constexpr float HEIGHT_ABOVE_STACK = 0.7f;

    engine::Ref<StackPosition> stackPosition;
    engine::Ref<Level> level;
    engine::Ref<engine::GameObject> mark;
    engine::Ref<DigitText> orderNumber;

    // The targetID of the order whose cake waits on the plate, if one does: a whole cake of a target the
    // check has not taken, its layers at rest.
    std::optional<std::int32_t> WaitingOrder() const;

  private:
    void LateUpdate() override;
    // Over the stack, its face to the camera.
    void Place(engine::GameObject& shown) const;
};
