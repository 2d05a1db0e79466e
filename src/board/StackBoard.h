#pragma once

#include "board/BoardReading.h"
#include "engine/core/Component.h"

// The board as its plates and the tap controller see it: the cake check over every plate, run after a drop,
// whether the cake that check found is the last one the level needs, and the board read as the rules core
// plays it. The board is a Level.
class StackBoard : public engine::Component {
  public:
    virtual void CheckCompleteCakes() = 0;
    virtual bool IsLastCake() = 0;
    virtual BoardReading ReadBoardState() const = 0;
};
