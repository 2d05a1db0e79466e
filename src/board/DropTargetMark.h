#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class StackPosition;

// Marks a plate as a place to put the lifted layers down: `mark` shows while the player holds layers lifted
// from another plate and this plate takes taps. Presentation only: what a tap does is the tap controller's.
class DropTargetMark final : public engine::Component {
  public:
    engine::Ref<StackPosition> stackPosition;
    engine::Ref<engine::GameObject> mark;

    // Whether the lifted layers can be dropped on this plate now.
    bool IsTarget() const;

  private:
    void LateUpdate() override;
};
