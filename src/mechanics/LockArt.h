#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "mechanics/MechanicsTypes.h"

class LockController;

// The look of a lock on a layer, in the three sizes: a padlock hanging on the layer's side and chains of
// links wrapped round the stack, one loop per layer the size reaches over, from the layer upwards. The
// padlock opens on "Unlock" (shackle springs up, padlock pops away); the chains fall away on "Disappear".
// Meshes and materials are made once and shared by every lock.
class LockArt {
  public:
    static constexpr int CHAIN_LINKS_PER_LOOP = 44;
    static constexpr double UNLOCK_SECONDS = 0.6;
    static constexpr double DISAPPEAR_SECONDS = 0.5;

    explicit LockArt(const LayerShape& shape);

    // A hidden lock object under the layer, turned `angleDegrees` round the layer from its front (+Z), with
    // its LockController filled in and refreshed. The layer's refresh picks the size and the colour.
    LockController& CreateLock(engine::Engine& engine, engine::GameObject& layer, std::string name,
                               float angleDegrees) const;

  private:
    engine::GameObject& CreatePadlock(engine::Engine& engine, engine::GameObject& parent, int size,
                                      LockController& lock) const;
    engine::GameObject& CreateChains(engine::Engine& engine, engine::GameObject& parent, int size,
                                     LockController& lock) const;

    LayerShape shape_;
    std::shared_ptr<const engine::Mesh> body_;
    std::shared_ptr<const engine::Mesh> shackle_;
    std::shared_ptr<const engine::Mesh> keyEmblem_;
    std::shared_ptr<const engine::Mesh> linksFlat_;
    std::shared_ptr<const engine::Mesh> linksTurned_;
    std::shared_ptr<const engine::Material> uncoloured_;
    std::shared_ptr<const engine::Material> steel_;
    std::shared_ptr<const engine::Material> blink_;
};
