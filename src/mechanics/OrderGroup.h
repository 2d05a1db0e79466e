#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/UiImage.h"

// The parts of one order card that the panel fills in: its root, and one picture per layer of the target,
// image k showing entry k of the target's layers (entry 0 is the top layer). Each image sits in a holder of
// its own that is shown and hidden with it. Symbol k, in the same holder over image k, shows that layer's
// colour symbol while the player asks for symbols.
struct OrderGroup {
    engine::Ref<engine::GameObject> orderWrapper;
    std::vector<engine::Ref<engine::UiImage>> cakeLayerImages;
    std::vector<engine::Ref<engine::UiImage>> cakeLayerSymbols;
};
