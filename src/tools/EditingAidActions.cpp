/*
 * Runs the editing components on the live level from developer buttons. All pairs each button with
 * its handler; a handler finds or adds the component it needs, fills in its fields and then calls
 * its methods. The added components stay on their objects, so a later press reuses them.
 */
#include "tools/EditingAidActions.h"

#include "board/BeeController.h"
#include "board/Level.h"
#include "board/StackPosition.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "mechanics/LevelSceneBuilder.h"
#include "mechanics/StackPositionRefresher.h"
#include "tools/CirclePositioner.h"
#include "tools/GameLookup.h"
#include "tools/RandomizeSize.h"

namespace {

// Reuses an existing component, so repeated presses do not pile up copies.
template <class T>
T& ComponentOn(engine::GameObject& object) {
    T* found = object.GetComponent<T>();
    return found != nullptr ? *found : object.AddComponent<T>();
}

}  // namespace

std::vector<DeveloperAction> EditingAidActions::All() {
    return {{PLATES_IN_CIRCLE_BUTTON_NAME, "Plates in a circle", &EditingAidActions::PlatesInCircle},
            {BEE_SIZES_BUTTON_NAME, "New bee sizes", &EditingAidActions::NewBeeSizes}};
}

void EditingAidActions::PlatesInCircle(engine::Engine& engine) {
    Level* level = torte::GameLookup::CurrentLevel();
    if (level == nullptr) {
        engine.log().Warning("Plates in a circle: no level is loaded");
        return;
    }
    auto& positioner = ComponentOn<CirclePositioner>(level->gameObject());
    positioner.radius = LevelSceneBuilder::PLATE_CIRCLE_RADIUS;
    // The level scenes' plates stand with their tops on the ground.
    positioner.plateHeight = 0.0f;
    // The positioner may still hold the plates of an earlier press, which would otherwise be
    // counted twice and halve the angles.
    positioner.objectsToPosition.clear();
    for (const engine::Ref<StackPosition>& plate : level->stackPositions) {
        if (plate) {
            // Every plate gets a refresher here because PositionObjectsInCircle only moves the
            // layers of plates that have one.
            ComponentOn<StackPositionRefresher>(plate->gameObject()).Validate();
            positioner.objectsToPosition.emplace_back(plate->gameObject());
        }
    }
    // Runs after the fields are set, since it already uses plateHeight and the plate list.
    positioner.Validate();
    positioner.PositionObjectsInCircle();
}

void EditingAidActions::NewBeeSizes(engine::Engine& engine) {
    for (BeeController* bee : engine.FindObjectsOfType<BeeController>()) {
        auto& randomizer = ComponentOn<RandomizeSize>(bee->gameObject());
        // Handed over before Validate, so that the randomizer has this bee's transform when it
        // runs.
        randomizer.beeTransform = bee->beeTransform;
        randomizer.Validate();
    }
}
