/*
 * Draws batches of instanced meshes with shader programs that the constructor builds up front, one
 * for each usable mix of material kind, texture and highlight. Begin uploads a view's instances
 * and sets the camera and light on all of these programs. Draw then picks the program for each
 * batch, sets the material's own uniforms and makes one instanced call. Begin must run first for a
 * view, since Draw relies on the buffer and uniforms it leaves; several Draw calls may follow one
 * Begin.
 */
#include "engine/render/GlMeshPass.h"

#include <cstddef>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTypes.h"
#include "engine/render/CameraView.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlShaderSources.h"
#include "engine/render/GlTextureCache.h"

namespace engine {
namespace {

// keyDirection points the way the light travels, so it is negated and scaled to length 1: (0, -2,
// 0) gives (0, 1, 0). A zero direction would divide by zero, so it counts as light from straight
// above.
glm::vec3 TowardsLight(const Lighting& lighting) {
    const float length = glm::length(lighting.keyDirection);
    return length > 0.0f ? -lighting.keyDirection / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

// Highlights at least this tight (a glint on a sweet, a key or a plate's glaze) are narrower than the facets
// of the game's meshes, so they are worked out per pixel; broader ones interpolate from the corners unseen.
constexpr float PIXEL_HIGHLIGHT_SHININESS = 48.0f;

// An empty image draws as no image: in the material's colour alone.
bool Samples(const Material& material) {
    // VariantFor and Draw share this test, so a texture is bound exactly when the chosen program
    // was built with TEXTURED.
    return material.texture() != nullptr && !material.texture()->empty();
}

}  // namespace

// The lighting source goes in front of both stages, so either can work the light out. `program` is
// declared before the locations and so is linked before they are looked up. A uniform that the
// defines compile away gets -1, which lets Begin and Draw set the same uniforms on any variant.
GlMeshPass::Variant::Variant(const std::string& defines)
    : program(std::string(shader_sources::MESH_LIGHTING) + shader_sources::MESH_VERTEX,
              std::string(shader_sources::MESH_LIGHTING) + shader_sources::MESH_FRAGMENT, defines),
      viewProjection(program.Uniform("uViewProjection")),
      texture(program.Uniform("uTexture")),
      cameraPosition(program.Uniform("uCameraPosition")),
      toLight(program.Uniform("uToLight")),
      keyColor(program.Uniform("uKeyColor")),
      skyColor(program.Uniform("uSkyColor")),
      groundColor(program.Uniform("uGroundColor")),
      rimColor(program.Uniform("uRimColor")),
      rimPower(program.Uniform("uRimPower")),
      specularStrength(program.Uniform("uSpecularStrength")),
      shininess(program.Uniform("uShininess")),
      rimStrength(program.Uniform("uRimStrength")) {}

// Four slots per kind, in which texture adds 2 and pixel highlight 1: a kind of value 2 with a
// texture and no pixel highlight gives 2 * 4 + 2 + 0 = 10. Kinds must have the values 0 to 2 to
// stay within VARIANT_COUNT.
std::size_t GlMeshPass::VariantIndex(MaterialKind kind, bool textured, bool pixelHighlight) {
    return static_cast<std::size_t>(kind) * 4 + (textured ? 2 : 0) + (pixelHighlight ? 1 : 0);
}

// A lit material adds no define for its kind. Each define ends its own line because GlProgram
// joins this text directly to the source.
std::string GlMeshPass::Defines(MaterialKind kind, bool textured, bool pixelHighlight) {
    std::string defines;
    defines += kind == MaterialKind::Unlit ? "#define UNLIT\n" : "";
    defines += kind == MaterialKind::Transparent ? "#define TRANSPARENT\n" : "";
    defines += textured ? "#define TEXTURED\n" : "";
    defines += pixelHighlight ? "#define PIXEL_HIGHLIGHT\n" : "";
    return defines;
}

// Unlit kinds answer false whatever their shininess, which keeps VariantFor off the slots left
// empty for them. The limit itself counts: a shininess of 48 is per pixel, 47 is not.
bool GlMeshPass::PixelHighlight(const Material& material) {
    return material.kind() != MaterialKind::Unlit && material.specularStrength() > 0.0f &&
           material.shininess() >= PIXEL_HIGHLIGHT_SHININESS;
}

// Asks the same three questions as VariantFor, so the text matches the program that Draw uses for
// this material.
std::string GlMeshPass::ShaderDefines(const Material& material) {
    return Defines(material.kind(), Samples(material), PixelHighlight(material));
}

GlMeshPass::GlMeshPass(GlMeshCache& meshes, GlTextureCache& textures) : meshes_(meshes), textures_(textures) {
    for (const MaterialKind kind : {MaterialKind::Lit, MaterialKind::Unlit, MaterialKind::Transparent}) {
        for (const bool textured : {false, true}) {
            for (const bool pixelHighlight : {false, true}) {
                // The two slots skipped here stay null, so 10 of the 12 hold a program and Begin
                // has to test for null.
                if (kind == MaterialKind::Unlit && pixelHighlight) {
                    continue;
                }
                variants_[VariantIndex(kind, textured, pixelHighlight)] =
                    std::make_unique<Variant>(Defines(kind, textured, pixelHighlight));
            }
        }
    }
}

GlMeshPass::Variant& GlMeshPass::VariantFor(const Material& material) {
    return *variants_.at(VariantIndex(material.kind(), Samples(material), PixelHighlight(material)));
}

void GlMeshPass::Begin(const std::vector<MeshInstance>& instances, const CameraView& view,
                       const Lighting& lighting) {
    // All batches share this one upload; each finds its part through its firstInstance.
    instances_.Upload(instances.data(), instances.size() * sizeof(MeshInstance));
    const glm::vec3 toLight = TowardsLight(lighting);
    const glm::vec3 keyColor = lighting.keyColor * lighting.keyIntensity;
    for (const std::unique_ptr<Variant>& variant : variants_) {
        if (!variant) {
            continue;
        }
        // Uniform values belong to a program and glUniform writes to the one in use, so each
        // program is made current and given the whole set.
        variant->program.Use();
        glUniformMatrix4fv(variant->viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
        // Texture unit 0 is the one Draw makes active before it binds textures.
        glUniform1i(variant->texture, 0);
        glUniform3fv(variant->cameraPosition, 1, glm::value_ptr(view.position));
        glUniform3fv(variant->toLight, 1, glm::value_ptr(toLight));
        glUniform3fv(variant->keyColor, 1, glm::value_ptr(keyColor));
        glUniform3fv(variant->skyColor, 1, glm::value_ptr(lighting.skyColor));
        glUniform3fv(variant->groundColor, 1, glm::value_ptr(lighting.groundColor));
        glUniform3fv(variant->rimColor, 1, glm::value_ptr(lighting.rimColor));
        glUniform1f(variant->rimPower, lighting.rimPower);
    }
}

// OpenGL ES 3.0 has no instanced draw that starts at a given instance, so the start goes into the
// attribute offsets instead. The mesh's vertex array must already be bound, as it records these
// pointers.
void GlMeshPass::BindInstances(std::size_t firstInstance) const {
    instances_.Bind();
    const std::size_t base = firstInstance * sizeof(MeshInstance);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    // A matrix attribute takes four locations, one per column: 4 to 7 here, each 16 bytes after
    // the last.
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(
            GlMeshCache::MODEL_ATTRIBUTE + column, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(base + offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(GlMeshCache::TINT_ATTRIBUTE, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(MeshInstance, tint)));
}

MeshPassCounts GlMeshPass::Draw(const std::vector<MeshBatch>& batches) {
    MeshPassCounts counts;
    // Null at first, so the first batch selects its program whichever one Begin left in use.
    const Variant* current = nullptr;
    glActiveTexture(GL_TEXTURE0);
    for (const MeshBatch& batch : batches) {
        const Material& material = *batch.material;
        Variant& variant = VariantFor(material);
        if (&variant != current) {
            variant.program.Use();
            current = &variant;
        }
        // Set for each batch even when the program stays the same, since two materials can share a
        // variant and differ in these values.
        glUniform1f(variant.specularStrength, material.specularStrength());
        glUniform1f(variant.shininess, material.shininess());
        glUniform1f(variant.rimStrength, material.rimStrength());
        if (Samples(material)) {
            glBindTexture(GL_TEXTURE_2D, textures_.Get(material.texture()));
        }
        const GlMesh& mesh = meshes_.Get(batch.mesh);
        glBindVertexArray(mesh.vertexArray);
        BindInstances(batch.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instanceCount));
        ++counts.drawCalls;
        // Three indices make a triangle: 36 indices drawn for 10 instances count as 120. Both
        // factors are widened first so that the product is not worked out in a narrower type.
        counts.triangles +=
            static_cast<long long>(mesh.indexCount / 3) * static_cast<long long>(batch.instanceCount);
    }
    // Unbound so that later index buffer or attribute calls do not change the last mesh's vertex
    // array.
    glBindVertexArray(0);
    return counts;
}

}  // namespace engine
