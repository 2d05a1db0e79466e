#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// Holds a score text; the game keeps no score, so no screen carries one yet.
class ScoreTextView final : public engine::Component {
  public:
    engine::Ref<engine::Text> scoreText;

    void SetText(std::int32_t score);
};
