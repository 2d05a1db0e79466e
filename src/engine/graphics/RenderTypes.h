#pragma once

#include <glm/vec3.hpp>

namespace engine {

// The one warm key light and the soft fill around it that every lit material is shaded with.
struct Lighting {
    // The way the key light shines, from the light into the scene; any length.
    glm::vec3 keyDirection{-0.35f, -1.0f, -0.45f};
    glm::vec3 keyColor{1.0f, 0.93f, 0.82f};
    float keyIntensity = 0.55f;
    // Ambient light from above and from below; a surface gets a blend by how much it faces up.
    glm::vec3 skyColor{0.52f, 0.54f, 0.60f};
    glm::vec3 groundColor{0.40f, 0.35f, 0.33f};
    // Light that catches the edges of shapes seen side on; each material says how much it takes.
    glm::vec3 rimColor{1.0f, 0.95f, 0.88f};
    float rimPower = 3.0f;
};

// What shows behind everything: a soft vertical blend over the whole frame, under every camera's view.
struct BackgroundGradient {
    glm::vec3 top{0.98f, 0.86f, 0.80f};
    glm::vec3 bottom{0.93f, 0.68f, 0.66f};
};

// The soft dark spots drawn on the ground (y = 0) under renderers that cast a shadow.
struct BlobShadowStyle {
    glm::vec3 color{0.18f, 0.10f, 0.10f};
    // How dark the middle of a shadow is, from 0 (none) to 1.
    float opacity = 0.4f;
    // A caster this high above the ground, or higher, casts no shadow; in between its shadow fades.
    float fadeHeight = 4.0f;
};

struct RenderEnvironment {
    Lighting lighting;
    BackgroundGradient background;
    BlobShadowStyle shadows;
};

}  // namespace engine
