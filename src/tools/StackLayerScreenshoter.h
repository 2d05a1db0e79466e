#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// On the icon tool's sample layer: shows or hides its candy decoration, so that the designer sees the look
// the next capture takes.
class StackLayerScreenshoter final : public engine::Component {
  public:
    // The parent of the candy decorations.
    engine::Ref<engine::GameObject> candiesWrapper;
    std::vector<engine::Ref<engine::GameObject>> allCandies;

    // Authoring refresh: appends every child of candiesWrapper to allCandies (nothing without a wrapper).
    void Validate();
    // Activates or deactivates candiesWrapper.
    void ChangeCandieStatus(bool status);
};
