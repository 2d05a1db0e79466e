#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Holds a score text; the game keeps no score, so no screen carries one yet.
class ScoreTextView final : public engine::Component {
  public:
    engine::Ref<engine::Text> scoreText;

    void SetText(std::int32_t score);
};
