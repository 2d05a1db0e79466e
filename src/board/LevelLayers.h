#pragma once

#include <vector>

#include "board/LevelPositionLayers.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectTemplate.h"

class StackPosition;

// The authored layout of a level's board, on the level's root object.
class LevelLayers final : public engine::Component {
  public:
    // One entry per plate, in plate order.
    std::vector<LevelPositionLayers> levelPositionLayers;
    // What layer objects are made from.
    engine::ObjectTemplate stackLayerTemplate;
    // Every layer object of the board, plate by plate, each plate bottom first.
    std::vector<engine::Ref<engine::GameObject>> allStackLayers;
    // The plates among the level's children.
    std::vector<engine::Ref<StackPosition>> stackPositions;

    const std::vector<engine::Ref<engine::GameObject>>& GetAllLevelLayers() const { return allStackLayers; }

    // Authoring: takes the plates among the level's children, empties each and starts a fresh layout with
    // one entry per plate and no colours yet.
    void GetStackPositions();
    // Authoring: replaces every layer of the board by layers made from stackLayerTemplate after the
    // layout, each entry's colours bottom first on its plate. With no template nothing is touched and an
    // error is logged.
    void InitializeLayers();

  private:
    void RefreshStackPositions();
};
