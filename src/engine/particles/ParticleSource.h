#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// One live particle as the renderer draws it: a soft round sprite facing the camera.
struct ParticleQuad {
    glm::vec3 position{0.0f};
    // Width of the sprite in world units.
    float size = 0.1f;
    glm::vec4 color{1.0f};
    // Turn about the line of sight, in degrees.
    float rotation = 0.0f;
};

// Anything with particles to draw. It joins the render world (RenderWorld::AddParticleSource) while it is
// live and leaves before it stops being live or goes away.
class ParticleSource {
  public:
    virtual ~ParticleSource() = default;
    // Appends the particles alive now, in world space.
    virtual void AppendParticleQuads(std::vector<ParticleQuad>& out) const = 0;
};

}  // namespace engine
