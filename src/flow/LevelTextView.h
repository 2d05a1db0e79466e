#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Holds the in-play screen's level label.
class LevelTextView final : public engine::Component {
  public:
    engine::Ref<engine::Text> levelTextView;

    void SetText(const std::string& levelText);
};
