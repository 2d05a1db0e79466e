#pragma once

#include <memory>

#include "board/DigitGlyphs.h"
#include "engine/core/Engine.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "mechanics/MechanicsTypes.h"

class StackLayer;

// The bees of a bee-covered layer and its counter. Three striped bees with beating wings circle the layer,
// each on one of two wavy closed paths round it, and have three ways out, rising away from the table. The
// counter is a round sign on the layer's front with the number in raised digits. Meshes and materials are
// made once and shared.
class BeeArt {
  public:
    static constexpr int BEES_PER_LAYER = 3;
    static constexpr int PATHS_PER_BEE = 2;
    static constexpr int WAYS_OUT_PER_BEE = 3;
    static constexpr float CIRCLING_SPEED = 1.6f;
    static constexpr double WING_BEAT_SECONDS = 0.08;

    explicit BeeArt(const LayerShape& shape);

    // Gives the layer its (hidden) bee holder with its bees, filled in and refreshed, and records them in
    // beeWrappers and beeControllers.
    void CreateBees(engine::Engine& engine, StackLayer& layer) const;
    // Gives the layer its (hidden) counter and records it in beeNumberControllerController.
    void CreateBeeCounter(engine::Engine& engine, StackLayer& layer) const;

  private:
    void CreateBee(engine::Engine& engine, engine::GameObject& holder, StackLayer& layer, int index) const;

    LayerShape shape_;
    std::shared_ptr<const engine::Mesh> body_;
    std::shared_ptr<const engine::Mesh> wing_;
    std::shared_ptr<const engine::Mesh> counterBackground_;
    std::shared_ptr<const engine::Material> beeMaterial_;
    std::shared_ptr<const engine::Material> wingMaterial_;
    std::shared_ptr<const engine::Material> counterMaterial_;
    std::shared_ptr<const DigitGlyphs> digits_;
};
