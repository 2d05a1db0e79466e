#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// Holds the in-play screen's level label.
class LevelTextView final : public engine::Component {
  public:
    engine::Ref<engine::Text> levelTextView;

    void SetText(const std::string& levelText);
};
