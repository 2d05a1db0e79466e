/*
 * Wires the merge and upgrade visuals onto a layer's game object. The layer's renderers and
 * candies are first turned into name paths relative to the layer, and the animator's states are
 * built from those paths. A controller component is then pointed at the animator, and two child
 * objects carry the particle systems. The layer ends up holding pointers to both the controller
 * and the particles component, so other code reaches the effects through the layer.
 */
#include "mechanics/CandyUpgradeEffects.h"

#include <string>

#include "board/StackLayer.h"
#include "board/StackLayerAnimatorController.h"
#include "board/StackLayerParticles.h"
#include "board/StackLayerProperties.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "mechanics/CandyUpgradeAnimations.h"
#include "mechanics/CandyUpgradeParticles.h"

namespace {

// The path of a part below the layer object; empty when the part is missing or not below it.
std::string PathBelow(const engine::Transform& root, const engine::GameObject* part) {
    // The root itself is refused separately because the walk below starts at the part's parent and
    // would already be past the root. The ancestry test is what guarantees that the walk meets the
    // root before it runs out of parents.
    if (part == nullptr || &part->transform() == &root || !part->transform().IsChildOf(root)) {
        return {};
    }
    std::string path = part->name();
    // Names are prepended on the way up: a part "Top" under "Body" under the root gives
    // "Body/Top".
    for (const engine::Transform* t = part->transform().parent(); t != &root; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

template <class T>
const engine::GameObject* ObjectOf(const engine::Ref<T>& component) {
    const T* live = component.get();
    return live != nullptr ? &live->gameObject() : nullptr;
}

CandyUpgradeAnimations::Parts ArtParts(StackLayer& layer) {
    const engine::Transform& root = layer.transform();
    CandyUpgradeAnimations::Parts parts;
    if (const auto* properties = layer.gameObject().GetComponent<StackLayerProperties>()) {
        for (const engine::GameObject* part :
             {ObjectOf(properties->stackLayerRenderer), ObjectOf(properties->stackLayerIcingRenderer)}) {
            // A missing renderer is left out of the list, so the cake parts never contain an empty
            // path.
            if (std::string path = PathBelow(root, part); !path.empty()) {
                parts.cake.push_back(std::move(path));
            }
        }
    }
    // Unlike the cake list, this path may be empty, when the layer has no candies object below it.
    parts.candies = PathBelow(root, layer.stackLayerCandies.get());
    return parts;
}

// Reads the layer's id at the time of the call, so the id must be set beforehand for the seed to
// differ between layers.
engine::ParticleSystem& AddEffect(engine::Engine& engine, StackLayer& layer, std::string name,
                                  const glm::vec3& localPosition, engine::ParticleSettings settings) {
    engine::GameObject& holder = engine.CreateGameObject(std::move(name), &layer.gameObject());
    holder.transform().SetLocalPosition(localPosition);
    // Seeded by the layer so that neighbouring layers do not puff in lockstep, yet every run is the same.
    return holder.AddComponent<engine::ParticleSystem>(std::move(settings), layer.id().index + 1);
}

}  // namespace

void CandyUpgradeEffects::AttachTo(engine::Engine& engine, StackLayer& layer, float layerRadius,
                                   float layerHeight) {
    auto& animator = layer.gameObject().AddComponent<engine::Animator>();
    // The paths are computed once here, so the art must already be in its final hierarchy.
    CandyUpgradeAnimations::AddStates(animator, ArtParts(layer));
    auto& animatorController = layer.gameObject().AddComponent<StackLayerAnimatorController>();
    animatorController.stackLayerAnimator = &animator;
    layer.stackLayerAnimatorController = &animatorController;

    auto& particles = layer.gameObject().AddComponent<StackLayerParticles>();
    particles.poofParticles = &AddEffect(engine, layer, "PoofParticles", glm::vec3(0.0f, 0.02f, 0.0f),
                                         CandyUpgradeParticles::LandingPuff(layerRadius));
    particles.upgradeParticles =
        &AddEffect(engine, layer, "UpgradeParticles", glm::vec3(0.0f, layerHeight, 0.0f),
                   CandyUpgradeParticles::UpgradeBurst(layerRadius));
    layer.stackLayerParticles = &particles;
}
