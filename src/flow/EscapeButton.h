#pragma once

#include "engine/core/Component.h"

// Marks the button that Escape presses while its pop-up is open: the pop-up's close button, or the one way
// out of it when it has no other.
class EscapeButton final : public engine::Component {};
