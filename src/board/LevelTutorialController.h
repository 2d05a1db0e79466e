#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StackLayer;

// On the level object of a tutorial level: the layers its tutorial makes tappable, step after step.
class LevelTutorialController final : public engine::Component {
  public:
    using Layers = std::vector<engine::Ref<StackLayer>>;

    Layers layers1;
    Layers layers2;
    Layers layers3;
    Layers layers4;

    // 1, 2 and 3 give layers1 to layers3; every other value gives layers4.
    const Layers& GetLayers(std::int32_t id) const;
};
