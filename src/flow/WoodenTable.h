#pragma once

#include <memory>

#include "engine/mesh/Mesh.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// A round table of wooden planks, made in code: a flat top with the planks laid straight across it, and a
// thick rim with rounded edges just under it whose grain runs round the table. Both are in the one shared
// wood picture. The top face is at y = 0 of the object the table is added to.
class WoodenTable final {
  public:
    struct Size {
        float radius = 1.0f;
        float thickness = 0.1f;
        // The rounding of the rim's edges; the flat top stops this far inside the radius.
        float bevel = 0.02f;
        // Round its outline at full detail; a table that shows smaller draws fewer.
        int segments = 96;
    };

    WoodenTable() = delete;

    // Adds the "Top" and "Edge" parts under `table`, with the levels of detail they share.
    static void AddTo(engine::Engine& engine, engine::GameObject& table, const Size& size);

    // The flat top, with the picture laid once across its diameter.
    static std::shared_ptr<engine::Mesh> Top(const Size& size);
    // The rim: the picture goes round it a whole number of times, so it meets itself without a seam.
    static std::shared_ptr<engine::Mesh> Edge(const Size& size);
};
