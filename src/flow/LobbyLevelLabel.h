#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The lobby's level number: the number of the level that the start button plays, kept up to date with the
// level manager.
class LobbyLevelLabel final : public engine::Component {
  public:
    static constexpr const char* PREFIX = "Level ";

    engine::Ref<engine::Text> label;

    static std::string Label(std::int32_t levelNumber);

  private:
    void LateUpdate() override;

    std::int32_t shown_ = 0;
};
