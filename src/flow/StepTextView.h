#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// Holds the in-play screen's move counter.
class StepTextView final : public engine::Component {
  public:
    engine::Ref<engine::Text> stepTextView;

    void SetText(const std::string& levelText);
};
