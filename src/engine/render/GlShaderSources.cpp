/*
 * GLSL ES text for the renderer's passes, kept as string constants that hold no state. Each vertex
 * string pairs with the fragment string of the same prefix, and the two are tied by the names,
 * types and defines of the values passed between them. The calling code is tied to the text as
 * well: attribute locations must agree with the vertex layouts set up there, and uniforms are
 * looked up by their spelling. A renamed uniform or a moved location therefore has to change on
 * both sides.
 */
#include "engine/render/GlShaderSources.h"

namespace engine::shader_sources {

const char* const MESH_LIGHTING = R"(
// x to the power n without pow, which is slow on some GPUs: (1 - n (1 - x) / 16) to the 16th, four
// squarings. Near the peak of a highlight, where it shows, it stays within a few hundredths of the true power
// for shininess 8 and up.
mediump float Highlight(mediump float x, mediump float n) {
    mediump float h = max(1.0 - n * (1.0 - x) * (1.0 / 16.0), 0.0);
    h *= h;
    h *= h;
    h *= h;
    return h * h;
}
)";

// The model matrix takes locations 4 to 7, one per column, so the tint starts at 8. For the
// normal, an axis scaled by 2 has squared length 4, and 2 / 4 leaves the wanted inverse scale of
// 0.5. Ambient light runs from the ground colour for a normal pointing down to the sky colour for
// one pointing up. PIXEL_HIGHLIGHT needs a lit variant, since its outputs are written only in the
// lit branch. Uniforms that the fragment stage also declares are mediump here to match its default
// precision, as linking requires.
const char* const MESH_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;

uniform mat4 uViewProjection;
uniform highp vec3 uCameraPosition;
// Towards the key light, unit length.
uniform mediump vec3 uToLight;
// The key light's colour times its intensity.
uniform mediump vec3 uKeyColor;
uniform mediump vec3 uSkyColor;
uniform mediump vec3 uGroundColor;
uniform mediump vec3 uRimColor;
uniform mediump float uRimPower;
uniform mediump float uRimStrength;
uniform mediump float uSpecularStrength;
uniform mediump float uShininess;

// Untextured: the finished colour. Textured: the material's colour, which the texture multiplies.
out mediump vec4 vColor;
#ifdef TEXTURED
out mediump vec2 vUv;
#ifndef UNLIT
// The ambient and key light that the albedo takes, and the light added over it.
out mediump vec3 vLight;
out mediump vec3 vGlow;
#endif
#endif
#ifdef PIXEL_HIGHLIGHT
// Towards the eye, not normalised: it is linear across a triangle, so it interpolates exactly.
out highp vec3 vToEye;
out mediump vec3 vNormal;
#endif

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec4 albedo = aColor * aTint;
#ifdef UNLIT
    vec3 light = vec3(1.0);
    vec3 glow = vec3(0.0);
#else
    // For rotation times scale, the inverse transpose is the matrix with each axis divided by its squared
    // length; the floor keeps an object scaled to nothing from dividing by zero.
    mat3 linear = mat3(aModel);
    vec3 squaredScale = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    vec3 worldNormal = linear * (aNormal / max(squaredScale, vec3(1e-12)));
    vec3 toEye = uCameraPosition - world.xyz;
    vec3 normal = normalize(worldNormal);
    vec3 eye = normalize(toEye);
    // Diffuse, ambient and rim light change slowly over a surface: worked out here and interpolated.
    float diffuse = max(dot(normal, uToLight), 0.0);
    vec3 light = mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5) + uKeyColor * diffuse;
    // Rounding can take the dot a hair past 1, and pow of a negative number is undefined.
    float rim = pow(clamp(1.0 - dot(normal, eye), 0.0, 1.0), uRimPower) * uRimStrength;
    vec3 glow = uRimColor * rim;
#ifdef PIXEL_HIGHLIGHT
    vToEye = toEye;
    vNormal = worldNormal;
#else
    float closeness = max(dot(normal, normalize(uToLight + eye)), 0.0);
    float specular = diffuse > 0.0 ? Highlight(closeness, uShininess) * uSpecularStrength : 0.0;
    glow += uKeyColor * specular;
#endif
#endif
#ifdef TEXTURED
    vColor = albedo;
    vUv = aUv;
#ifndef UNLIT
    vLight = light;
    vGlow = glow;
#endif
#else
    vColor = vec4(albedo.rgb * light + glow, albedo.a);
#endif
    gl_Position = uViewProjection * world;
}
)";

// Untextured variants receive a colour that is already lit, while textured ones must sample first
// and then apply vLight and vGlow, so that the glow is not tinted by the image. The per-pixel
// normal is normalised again because interpolation between corners shortens it. Without
// TRANSPARENT the alpha written is 1, whatever the material holds.
const char* const MESH_FRAGMENT = R"(
precision mediump float;

in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
#ifndef UNLIT
in vec3 vLight;
in vec3 vGlow;
#endif
#endif
#ifdef PIXEL_HIGHLIGHT
in highp vec3 vToEye;
in vec3 vNormal;
#endif

uniform sampler2D uTexture;
uniform vec3 uToLight;
uniform vec3 uKeyColor;
uniform float uSpecularStrength;
uniform float uShininess;

out vec4 outColor;

void main() {
#ifdef TEXTURED
    vec4 albedo = texture(uTexture, vUv) * vColor;
#ifdef UNLIT
    vec3 color = albedo.rgb;
#else
    vec3 color = albedo.rgb * vLight + vGlow;
#endif
#else
    vec4 albedo = vColor;
    vec3 color = vColor.rgb;
#endif
#ifdef PIXEL_HIGHLIGHT
    // A tight highlight is narrower than a mesh's facets: interpolated from the corners it would blink and
    // smear, so it is worked out for each pixel.
    vec3 normal = normalize(vNormal);
    float closeness = max(dot(normal, normalize(uToLight + normalize(vToEye))), 0.0);
    float specular = dot(normal, uToLight) > 0.0 ? Highlight(closeness, uShininess) * uSpecularStrength : 0.0;
    color += uKeyColor * specular;
#endif
#ifdef TRANSPARENT
    outColor = vec4(color, albedo.a);
#else
    outColor = vec4(color, 1.0);
#endif
}
)";

// The second component of aShadow is a world z, not a y. A shadow centred at x 3, z 5 with radius
// 2 puts the corner (-1, 1) at x 1, z 7, at height uLift.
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

// Full strength holds out to 0.3 of the radius, half is left at 0.65 and nothing from 1 on, so the
// corners of the quad stay invisible.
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

// The size in w is a full width, hence the half, and the rotation is in degrees. With size 2 and a
// turn of 90, the corner (1, 1) moves to (-1, 1) along the camera's right and up axes. vCorner
// stays unturned, which a round falloff does not notice.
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

// Opaque out to 0.55 of the half width, then fading to nothing at 1. Pixels with no alpha left are
// discarded and never reach blending.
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

// Needs no vertex buffer: vertices 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), a triangle
// that covers the whole viewport. vHeight is 0 at the bottom edge and 2 at the far tip, which
// makes it exactly 1 at the top edge.
const char* const BACKGROUND_VERTEX = R"(
out mediump float vHeight;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vHeight = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// The smoothstep flattens the blend near both edges: a quarter of the way up, the top colour's
// share is about 0.16, not 0.25.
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
