#pragma once

#include "framework/Singleton.h"

class LayerPlate;
class StackPosition;

// The player's lift as the plates see it: whether a lifted group is being put down right now, and putting
// back what was lifted from a plate whose cake is finishing. The tap controller, ClickChecker, is the one.
class LiftedLayers : public Kestrel::Pattern::Singleton<LiftedLayers> {
  public:
    // True while a multi-layer move adds its layers to the target plate; plates defer their cake check then.
    virtual bool GetStackMovingStatus() const = 0;
    // A plate that finishes a cake takes its layers into the cake: what was lifted from it goes back down
    // and nothing is left in hand to drop on another plate.
    virtual void PutBackFrom(const StackPosition& finishingPlate) = 0;
    // Whether layers are lifted now, and the plate they were lifted from (null when none or when nothing
    // is lifted).
    virtual bool HoldsLift() const = 0;
    virtual const LayerPlate* LiftedFrom() const = 0;
};
