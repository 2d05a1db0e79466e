#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Lines its children up from top to bottom (see LinearLayoutGroup).
class VerticalLayoutGroup final : public LinearLayoutGroup {
  public:
    VerticalLayoutGroup() : LinearLayoutGroup(UiAxis::Vertical) {}
};

}  // namespace engine
