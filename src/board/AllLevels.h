#pragma once

#include "engine/core/Component.h"

// Marks a holder of authoring copies of levels: it hides its own object as soon as play starts.
class AllLevels final : public engine::Component {
  private:
    void Start() override;
};
