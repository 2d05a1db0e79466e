#pragma once

// GLSL ES 3.00 sources of the renderer's shaders, without the #version line: GlProgram adds it and the
// variant's defines.
namespace engine::shader_sources {

// Instanced meshes, each stage after MESH_LIGHTING (functions both use). Variants: UNLIT (no lighting),
// TRANSPARENT (alpha kept for blending), TEXTURED (the material's image sampled), PIXEL_HIGHLIGHT (the
// specular highlight worked out per pixel; every other term of the light is per vertex).
extern const char* const MESH_LIGHTING;
extern const char* const MESH_VERTEX;
extern const char* const MESH_FRAGMENT;

// Soft round shadows on the ground, instanced.
extern const char* const SHADOW_VERTEX;
extern const char* const SHADOW_FRAGMENT;

// Camera-facing particle sprites, instanced.
extern const char* const PARTICLE_VERTEX;
extern const char* const PARTICLE_FRAGMENT;

// The background: one triangle over the whole viewport with a vertical blend.
extern const char* const BACKGROUND_VERTEX;
extern const char* const BACKGROUND_FRAGMENT;

}  // namespace engine::shader_sources
