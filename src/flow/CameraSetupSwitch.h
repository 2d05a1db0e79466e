#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Hands the camera to a set-up while its object is shown: on a set of the scene (the play set), it brings
// `shownSetup` in when the set comes and gives the view back to `otherSetup` when the set goes.
class CameraSetupSwitch final : public engine::Component {
  public:
    engine::Ref<engine::GameObject> shownSetup;
    engine::Ref<engine::GameObject> otherSetup;

  private:
    void OnEnable() override;
    void OnDisable() override;
};
