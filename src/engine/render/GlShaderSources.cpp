#include "engine/render/GlShaderSources.h"

namespace engine::shader_sources {

const char* const MESH_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;

uniform mat4 uViewProjection;
uniform highp vec3 uCameraPosition;
uniform float uRimPower;
uniform float uRimStrength;

// Towards the eye, not normalised: it is linear across a triangle, so it interpolates exactly.
out highp vec3 vToEye;
out mediump vec3 vNormal;
out mediump vec2 vUv;
out mediump vec4 vColor;
// The rim light changes slowly over a surface, so it is worked out per vertex.
out mediump float vRim;

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // For rotation times scale, the inverse transpose is the matrix with each axis divided by its squared
    // length; the floor keeps an object scaled to nothing from dividing by zero.
    mat3 linear = mat3(aModel);
    vec3 squaredScale = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    vNormal = linear * (aNormal / max(squaredScale, vec3(1e-12)));
    vToEye = uCameraPosition - world.xyz;
#ifdef UNLIT
    vRim = 0.0;
#else
    // Rounding can take the dot a hair past 1, and pow of a negative number is undefined.
    float facing = dot(normalize(vNormal), normalize(vToEye));
    vRim = pow(clamp(1.0 - facing, 0.0, 1.0), uRimPower) * uRimStrength;
#endif
    vUv = aUv;
    vColor = aColor * aTint;
    gl_Position = uViewProjection * world;
}
)";

const char* const MESH_FRAGMENT = R"(
precision mediump float;

in highp vec3 vToEye;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vRim;

uniform sampler2D uTexture;
// Towards the key light, unit length.
uniform vec3 uToLight;
// The key light's colour times its intensity.
uniform vec3 uKeyColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uRimColor;
uniform float uSpecularStrength;
uniform float uShininess;

out vec4 outColor;

// x to the power n without pow, which is slow per pixel on some GPUs: (1 - n (1 - x) / 16) to the 16th,
// four squarings. Near the peak of a highlight, where it shows, it stays within a few hundredths of the
// true power for shininess 8 and up.
float Highlight(float x, float n) {
    float h = max(1.0 - n * (1.0 - x) * (1.0 / 16.0), 0.0);
    h *= h;
    h *= h;
    h *= h;
    return h * h;
}

void main() {
#ifdef TEXTURED
    vec4 albedo = texture(uTexture, vUv) * vColor;
#else
    vec4 albedo = vColor;
#endif
#ifdef UNLIT
    vec3 color = albedo.rgb;
#else
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(vToEye);
    float diffuse = max(dot(normal, uToLight), 0.0);
    vec3 halfway = normalize(uToLight + toEye);
    float closeness = max(dot(normal, halfway), 0.0);
    float specular = diffuse > 0.0 ? Highlight(closeness, uShininess) * uSpecularStrength : 0.0;
    vec3 ambient = mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5);
    vec3 color = albedo.rgb * (ambient + uKeyColor * diffuse) + uKeyColor * specular + uRimColor * vRim;
#endif
#ifdef TRANSPARENT
    outColor = vec4(color, albedo.a);
#else
    outColor = vec4(color, 1.0);
#endif
}
)";

const char* const SHADOW_VERTEX = R"(
layout(location = 0) in vec2 aCorner;
// Centre x, centre z, radius, strength.
layout(location = 1) in vec4 aShadow;

uniform mat4 uViewProjection;
uniform float uLift;

out mediump vec2 vOffset;
out mediump float vStrength;

void main() {
    vOffset = aCorner;
    vStrength = aShadow.w;
    vec3 world = vec3(aShadow.x + aCorner.x * aShadow.z, uLift, aShadow.y + aCorner.y * aShadow.z);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const SHADOW_FRAGMENT = R"(
precision mediump float;

in vec2 vOffset;
in float vStrength;

uniform vec3 uColor;

out vec4 outColor;

void main() {
    // A dark core fading softly to nothing at the rim.
    float falloff = 1.0 - smoothstep(0.3, 1.0, length(vOffset));
    outColor = vec4(uColor, falloff * vStrength);
}
)";

const char* const PARTICLE_VERTEX = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aPositionSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aRotation;

uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;

out mediump vec2 vCorner;
out mediump vec4 vColor;

void main() {
    float turn = radians(aRotation);
    float c = cos(turn);
    float s = sin(turn);
    vec2 turned = vec2(c * aCorner.x - s * aCorner.y, s * aCorner.x + c * aCorner.y) * (0.5 * aPositionSize.w);
    vec3 world = aPositionSize.xyz + uCameraRight * turned.x + uCameraUp * turned.y;
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const PARTICLE_FRAGMENT = R"(
precision mediump float;

in vec2 vCorner;
in vec4 vColor;

out vec4 outColor;

void main() {
    float alpha = vColor.a * (1.0 - smoothstep(0.55, 1.0, length(vCorner)));
    if (alpha <= 0.0) {
        discard;
    }
    outColor = vec4(vColor.rgb, alpha);
}
)";

const char* const BACKGROUND_VERTEX = R"(
out mediump float vHeight;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vHeight = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

const char* const BACKGROUND_FRAGMENT = R"(
precision mediump float;

in float vHeight;

uniform vec3 uTop;
uniform vec3 uBottom;

out vec4 outColor;

void main() {
    outColor = vec4(mix(uBottom, uTop, smoothstep(0.0, 1.0, vHeight)), 1.0);
}
)";

}  // namespace engine::shader_sources
