/*
 * Deactivates the outgoing camera set-up before activating the incoming one, so neither handler
 * has both on midway.
 */
#include "flow/CameraSetupSwitch.h"

#include "engine/scene/SetActiveIfAlive.h"

void CameraSetupSwitch::OnEnable() {
    engine::SetActiveIfAlive(otherSetup, false);
    engine::SetActiveIfAlive(shownSetup, true);
}

void CameraSetupSwitch::OnDisable() {
    engine::SetActiveIfAlive(shownSetup, false);
    engine::SetActiveIfAlive(otherSetup, true);
}
