#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Lines its children up from left to right (see LinearLayoutGroup).
class HorizontalLayoutGroup final : public LinearLayoutGroup {
  public:
    HorizontalLayoutGroup() : LinearLayoutGroup(UiAxis::Horizontal) {}
};

}  // namespace engine
