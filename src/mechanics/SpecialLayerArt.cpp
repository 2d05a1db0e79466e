/*
 * Creates the extra objects that a layer's present state calls for and that it does not have yet.
 * The slots on the layer are the record of what was made, so Dress itself keeps no state and never
 * removes anything.
 */
#include "mechanics/SpecialLayerArt.h"

#include "board/BeeNumberController.h"
#include "board/LockController.h"
#include "board/StackLayer.h"

SpecialLayerArt::SpecialLayerArt(const LayerShape& shape) : shape_(shape), locks_(shape), bees_(shape) {}

void SpecialLayerArt::Dress(engine::Engine& engine, StackLayer& layer) const {
    const bool locked = layer.IsLocked() || layer.IsDoubleLocked();
    if (locked && !layer.lockWrapper1) {
        layer.lockWrapper1 = &locks_.CreateLock(engine, layer.gameObject(), "LockWrapper1", FIRST_LOCK_ANGLE);
    }
    if (locked && !layer.lockWrapper2) {
        layer.lockWrapper2 =
            &locks_.CreateLock(engine, layer.gameObject(), "LockWrapper2", SECOND_LOCK_ANGLE);
    }
    // The lock slots are filled here; the key, bees and counter makers get the whole layer
    // instead.
    if (layer.hasKey && !layer.keyWrapper) {
        keys_.CreateKey(engine, layer, shape_);
    }
    const bool bees = layer.GetStackType() == StackLayerType::Bees;
    if (bees && layer.beeWrappers.empty()) {
        bees_.CreateBees(engine, layer);
    }
    if ((bees || layer.showBeeNumber) && !layer.beeNumberControllerController) {
        bees_.CreateBeeCounter(engine, layer);
    }
}
