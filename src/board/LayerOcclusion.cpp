#include "board/LayerOcclusion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"

namespace {

// A renderer as it is drawn this frame: its mesh's bounds seen through its world matrix.
struct DrawnPart {
    glm::mat4 model;
    engine::Bounds bounds;

    explicit DrawnPart(const engine::MeshRenderer& renderer)
        : model(renderer.transform().localToWorldMatrix()), bounds(renderer.mesh()->bounds()) {}

    glm::vec3 Point(const glm::vec3& local) const { return glm::vec3(model * glm::vec4(local, 1.0f)); }
    // The middle of the mesh's lowest and highest level.
    glm::vec3 Bottom() const { return Point({bounds.center().x, bounds.min.y, bounds.center().z}); }
    glm::vec3 Top() const { return Point({bounds.center().x, bounds.max.y, bounds.center().z}); }
    glm::vec3 Centre() const { return Point(bounds.center()); }
    float SmallestHorizontalScale() const {
        return std::min(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[2])));
    }
    float LargestHorizontalScale() const {
        return std::max(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[2])));
    }
    // The mesh's horizontal reach from its middle, as drawn: the most it can be.
    float OuterRadius() const {
        return std::max(bounds.extents().x, bounds.extents().z) * LargestHorizontalScale();
    }
    // ... and the least it can be.
    float InnerRadius() const {
        return std::min(bounds.extents().x, bounds.extents().z) * SmallestHorizontalScale();
    }
    bool Upright() const {
        const glm::vec3 up = glm::normalize(glm::vec3(model[1]));
        return glm::length(glm::vec2(up.x, up.z)) <= LayerOcclusion::UPRIGHT_TOLERANCE;
    }
};

float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Drawn this frame, and nothing behind it shows through.
bool DrawnOpaque(const engine::MeshRenderer& renderer) {
    return renderer.hasSomethingToDraw() && renderer.material()->kind() != engine::MaterialKind::Transparent;
}

const LayerOcclusion* OcclusionOf(const engine::Ref<StackLayer>& layer) {
    const StackLayer* live = layer.get();
    return live != nullptr ? live->gameObject().GetComponent<LayerOcclusion>() : nullptr;
}

// How far the part has moved, counted; 0 for none. Its world matrix is read, so that any later move of it or
// of what it hangs from counts again.
std::uint64_t WorldVersionOf(const engine::MeshRenderer* part) {
    if (part == nullptr) {
        return 0;
    }
    const engine::Transform& placed = part->transform();
    placed.localToWorldMatrix();
    return placed.worldVersion();
}

}  // namespace

void LayerOcclusion::LateUpdate() {
    const StackLayer* layer = stackLayer.get();
    const StackPosition* plate = layer != nullptr ? StackPosition::Of(*layer) : nullptr;
    const LayerOcclusion* above = nullptr;
    const LayerOcclusion* ground = nullptr;
    if (plate != nullptr) {
        const std::vector<engine::Ref<StackLayer>>& stack = plate->GetStackLayers();
        const auto own =
            std::find_if(stack.begin(), stack.end(),
                         [layer](const engine::Ref<StackLayer>& entry) { return entry.get() == layer; });
        if (own != stack.end()) {
            ground = OcclusionOf(stack.front());
            above = own + 1 != stack.end() ? OcclusionOf(*(own + 1)) : nullptr;
        }
    }
    Seen now = Watch(above, ground);
    if (seen_ == now) {
        return;
    }
    seen_ = now;
    if (engine::MeshRenderer* top = icingTop.get()) {
        top->SetEnabled(above == nullptr || !above->CoversIcingTopOf(*this));
    }
    if (engine::MeshRenderer* sponge = body.get()) {
        sponge->SetCastsShadow(ground == nullptr || !ground->HidesShadowOf(*this));
    }
}

LayerOcclusion::Seen LayerOcclusion::Watch(const LayerOcclusion* above, const LayerOcclusion* ground) const {
    return {.above = above != nullptr ? above->id() : engine::ObjectId{},
            .ground = ground != nullptr ? ground->id() : engine::ObjectId{},
            .worldVersions = {WorldVersionOf(icingTop.get()), WorldVersionOf(body.get()),
                              WorldVersionOf(above != nullptr ? above->body.get() : nullptr),
                              WorldVersionOf(ground != nullptr ? ground->body.get() : nullptr)},
            .drawnVersion = engine().renderWorld().drawnVersion()};
}

bool LayerOcclusion::CoversIcingTopOf(const LayerOcclusion& lower) const {
    const engine::MeshRenderer* sponge = body.get();
    const engine::MeshRenderer* top = lower.icingTop.get();
    if (sponge == nullptr || top == nullptr || !DrawnOpaque(*sponge) || !top->mesh()) {
        return false;
    }
    const DrawnPart covering(*sponge);
    const DrawnPart covered(*top);
    if (!covering.Upright() || !covered.Upright()) {
        return false;
    }
    // Every line of sight to a point on the sponge's flat bottom, or above it within that circle and below
    // the sponge's top, passes through the sponge or its icing: the icing top must lie there, no gap below.
    const glm::vec3 disc = covered.Centre();
    const glm::vec3 bottom = covering.Bottom();
    const float footprint = bodyFootprintRadius * covering.SmallestHorizontalScale();
    return disc.y >= bottom.y - CONTACT_TOLERANCE && disc.y <= covering.Top().y &&
           HorizontalDistance(disc, bottom) + covered.OuterRadius() <= footprint;
}

bool LayerOcclusion::HidesShadowOf(const LayerOcclusion& caster) const {
    const engine::MeshRenderer* sponge = body.get();
    const engine::MeshRenderer* shadow = caster.body.get();
    if (sponge == nullptr || shadow == nullptr || !DrawnOpaque(*sponge) || !shadow->mesh()) {
        return false;
    }
    const DrawnPart standing(*sponge);
    if (!standing.Upright() || std::abs(standing.Bottom().y) > CONTACT_TOLERANCE) {
        return false;
    }
    // The blob as the renderer places it: round the caster's middle, its radius grown with the caster.
    const DrawnPart casting(*shadow);
    const float blobRadius = shadow->shadowRadius() * casting.LargestHorizontalScale();
    return HorizontalDistance(casting.Centre(), standing.Bottom()) + blobRadius <=
           standing.InnerRadius() + CONTACT_TOLERANCE;
}
