#pragma once

#include "engine/Component.h"

// The board as its plates see it: the cake check over every plate, run after a drop, and whether the cake
// that check found is the last one the level needs. The board is a Level.
class StackBoard : public engine::Component {
  public:
    virtual void CheckCompleteCakes() = 0;
    virtual bool IsLastCake() = 0;
};
