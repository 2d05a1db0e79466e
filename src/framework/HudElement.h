#pragma once

#include "engine/core/Component.h"

// Marks a screen element that shows the player's counters or orders during play (the level label, the move
// counter, the coin counter, the row of order cards), or the banner: the board is framed clear of it, as it
// is of every button.
class HudElement final : public engine::Component {};
