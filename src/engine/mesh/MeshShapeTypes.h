#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Parameters of the shapes MeshBuilder makes. Every shape is centred on the origin; round shapes turn about
// the Y axis. Lengths are in world units.

// A cake layer: a cylinder whose top and bottom rims are rounded over a quarter circle of bevelRadius
// (0 gives sharp rims). The bevel stays inside the radius and the height. Needs bevelRadius <= radius and
// bevelRadius <= height / 2.
struct CylinderShape {
    float radius = 0.5f;
    float height = 1.0f;
    float bevelRadius = 0.0f;
    int segments = 32;
    int bevelSegments = 4;
};

// A flat circle facing +Y.
struct DiscShape {
    float radius = 0.5f;
    int segments = 32;
};

struct SphereShape {
    float radius = 0.5f;
    int segments = 32;
    // Bands from pole to pole.
    int rings = 16;
};

// A cylinder with half spheres for ends; height is the whole length, at least 2 * radius.
struct CapsuleShape {
    float radius = 0.25f;
    float height = 1.0f;
    int segments = 24;
    // Bands on each half sphere.
    int capRings = 6;
};

struct BoxShape {
    glm::vec3 size{1.0f};
};

// A box whose edges and corners are rounded with cornerRadius (capped at half the smallest side).
struct RoundedBoxShape {
    glm::vec3 size{1.0f};
    float cornerRadius = 0.1f;
    int cornerSegments = 4;
};

// A ring lying in the XZ plane: the tube's centre runs on a circle of majorRadius.
struct TorusShape {
    float majorRadius = 0.5f;
    float minorRadius = 0.15f;
    int segments = 32;
    int tubeSegments = 12;
};

// A closed outline in the XY plane (either winding, no crossing edges) pushed out along Z to `depth`, from
// -depth/2 to +depth/2. The rims can be rounded with bevelRadius (at most depth/2; the caps shrink by it, so
// it must stay below the outline's narrowest part). Outline corners that turn by less than smoothAngle
// degrees are shaded smooth, sharper ones keep a hard edge.
struct ExtrusionShape {
    std::vector<glm::vec2> outline;
    float depth = 0.2f;
    float bevelRadius = 0.0f;
    int bevelSegments = 3;
    float smoothAngle = 35.0f;
};

}  // namespace engine
