#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/mesh/MeshRenderer.h"

class StackLayer;

// Keeps a cake layer from drawing what nothing can see. Each frame, after every move, tween and animation of
// the frame and before it is drawn, it looks at where the layer's parts are drawn:
// - its icing top is off while the sponge of the next layer up in its plate's stack rests on it and covers
//   it (the icing top lies on or inside that sponge, within its flat bottom);
// - its shadow is off while the blob lies inside the outline of the sponge standing on the ground at the
//   bottom of that stack, which is drawn over it.
// Anything else shows and casts as it always does: a layer on no plate, a lifted or flying one, the layer
// left on top, one whose neighbours are bouncing, swelling, squashing or swaying out of place.
// The parts are looked at again only when the neighbours changed, one of them moved or a drawn part changed,
// so that a board at rest costs a few comparisons a layer.
class LayerOcclusion final : public engine::Component {
  public:
    // Closer than this counts as touching.
    static constexpr float CONTACT_TOLERANCE = 1e-4f;
    // An axis this close to straight up (the sine of its tilt) counts as upright.
    static constexpr float UPRIGHT_TOLERANCE = 1e-3f;

    engine::Ref<StackLayer> stackLayer;
    // The sponge, standing on its local y = 0, which casts the layer's shadow.
    engine::Ref<engine::MeshRenderer> body;
    // The middle of the icing's top: a flat disc facing up.
    engine::Ref<engine::MeshRenderer> icingTop;
    // The largest circle inside the sponge's flat bottom, in the sponge's own units: no part of the sponge,
    // from its bottom to its top, is narrower.
    float bodyFootprintRadius = 0.0f;

  private:
    // What the last look was made from: while it all stands, so does its answer.
    struct Seen {
        engine::ObjectId above;
        engine::ObjectId ground;
        std::array<std::uint64_t, 4> worldVersions{};
        std::uint64_t drawnVersion = 0;
        bool operator==(const Seen&) const = default;
    };

    void LateUpdate() override;
    Seen Watch(const LayerOcclusion* above, const LayerOcclusion* ground) const;

    // Whether this layer's sponge, drawn as it is now, hides the icing top of `lower`.
    bool CoversIcingTopOf(const LayerOcclusion& lower) const;
    // Whether this layer's sponge stands on the ground and the shadow of `caster` lies inside its outline.
    bool HidesShadowOf(const LayerOcclusion& caster) const;

    std::optional<Seen> seen_;
};
