#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Selectable.h"
#include "engine/device/TouchTypes.h"

namespace engine {

// Follows the fingers the UI claimed from touch-down to release: the control a finger touched down on is
// pressed while the finger is over it, hears the finger's moves, and hears the release with whether it
// came over it (a button clicks then). Controls that are destroyed or disabled meanwhile hear nothing.
class UiPointerTracker {
  public:
    // Which control a screen point reaches (the one that would take a touch there), or null.
    using ControlAt = std::function<Selectable*(const glm::vec2&)>;

    // Handles this frame's fingers (TouchInput::fingers()). All hit tests are made first, on the UI as it
    // stands; then the controls hear of them in finger order.
    void Process(const std::vector<Finger>& fingers, const ControlAt& controlAt);

  private:
    struct Press {
        int fingerId = 0;
        Ref<Selectable> control;
    };
    struct Sighting {
        Ref<Selectable> touchedDown;
        Ref<Selectable> under;
    };

    std::vector<Press> presses_;
};

}  // namespace engine
