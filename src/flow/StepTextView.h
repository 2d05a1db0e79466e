#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Holds the in-play screen's move counter.
class StepTextView final : public engine::Component {
  public:
    engine::Ref<engine::Text> stepTextView;

    void SetText(const std::string& levelText);
};
