#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Kestrel {

// Free text that scene authors leave on an object; the game never reads it.
class Note : public engine::Component {
  public:
    std::string note;
};

}  // namespace Kestrel
