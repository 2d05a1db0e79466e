#pragma once

#include <cstdint>

#include "engine/Ref.h"

class StackLayer;

// A key of a finished cake: its identifier and the layer that carries it.
struct KeyPair {
    std::int32_t keyID = 0;
    engine::Ref<StackLayer> keyedStackLayer;
};
