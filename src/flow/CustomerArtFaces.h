#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "engine/graphics/Image.h"

// Paints the lobby customers' faces as pictures for a face mesh: eyes, nose, mouth and blush on a clear
// ground, so the head shows through. Two expressions per face, as different as a glance can tell.
class CustomerArtFaces final {
  public:
    static constexpr int FACE_SIDE = 256;

    enum class Expression {
        // Round dot eyes with a glint and a small smile.
        Normal,
        // Eyes closed in happy arcs, a wide open smile and rosier cheeks.
        Happy,
    };

    struct FaceStyle {
        glm::vec4 nose{0.95f, 0.55f, 0.62f, 1.0f};
        // A lighter patch round nose and mouth; fully clear for none.
        glm::vec4 muzzle{0.0f};
        bool whiskers = false;
    };

    CustomerArtFaces() = delete;

    static std::shared_ptr<const engine::Image> Paint(const FaceStyle& style, Expression expression);
};
