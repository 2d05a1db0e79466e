/*
 * Takes a copy of what an engine's last frame needs and replays it with direct GL calls. The
 * constructor does the gathering: it builds a render queue, merges the meshes into shared buffers,
 * flattens the batches into lists of single draws, and gives each draw its program and texture.
 * Drawing then only walks those lists, so later changes to the engine's instances don't reach it.
 * A GL context must be current throughout, from construction to destruction, and the framebuffer
 * bound at construction is the one each frame ends up in.
 */
#include "support/BareMeshFrame.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlMeshPass.h"
#include "engine/render/GlShaderSources.h"

namespace {

// With a buffer bound, GL reads these pointer arguments as byte offsets into it.
const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

// The lighting source is put in front of both stages, so they share its declarations. The uniform
// locations are looked up from the program, which has to be declared ahead of them in the struct
// to be built first.
BareMeshFrame::Program::Program(const std::string& defines)
    : program(std::string(engine::shader_sources::MESH_LIGHTING) + engine::shader_sources::MESH_VERTEX,
              std::string(engine::shader_sources::MESH_LIGHTING) + engine::shader_sources::MESH_FRAGMENT,
              defines),
      specularStrength(program.Uniform("uSpecularStrength")),
      shininess(program.Uniform("uShininess")),
      rimStrength(program.Uniform("uRimStrength")) {}

BareMeshFrame::BareMeshFrame(const engine::Engine& engine, const engine::Camera& camera, int width,
                             int height, int msaaSamples)
    : view_(engine::CameraView::From(camera)),
      background_(engine.renderWorld().environment().background),
      shadowStyle_(engine.renderWorld().environment().shadows),
      width_(width),
      height_(height) {
    // The screen isn't assumed to be framebuffer 0, as some platforms give the window another one.
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    screen_ = static_cast<GLuint>(screen);
    // Throwing here comes before any raw GL name is generated, which matters because the
    // destructor doesn't run for a constructor that throws.
    if (!target_.Ensure(width, height, msaaSamples)) {
        throw std::runtime_error("bare frame: no " + std::to_string(msaaSamples) + "x target at " +
                                 std::to_string(width) + " x " + std::to_string(height));
    }

    // What the renderer drew, in its order, at the levels of detail it drew.
    engine::RenderQueue queue;
    queue.Build(engine.renderWorld(), view_, engine::DetailChoice::Capture);
    shadows_ = queue.shadows();
    // Both lists add to the same vertex and index arrays, so both calls must come before the
    // upload below.
    AddDraws(queue, queue.opaqueBatches(), opaque_);
    AddDraws(queue, queue.transparentBatches(), transparent_);

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(engine::Vertex)),
                 vertices_.data(), GL_STATIC_DRAW);
    // The index buffer's binding is part of the vertex array's state, so it has to be made while
    // that array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(engine::Vertex));
    // Only locations 0 to 3 read from the buffer. The model and tint attributes stay disabled in
    // this vertex array, which is why the constant values set before each draw take effect.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(engine::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(engine::Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(engine::Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(engine::Vertex, color)));
    glBindVertexArray(0);

    const engine::Lighting& lighting = engine.renderWorld().environment().lighting;
    for (std::vector<MeshDraw>* draws : {&opaque_, &transparent_}) {
        for (MeshDraw& draw : *draws) {
            // The pointer stays good as more programs are added, because the map holds each one
            // through a unique_ptr.
            draw.program = &ProgramFor(*draw.material, lighting);
            draw.texture = draw.material->texture() != nullptr ? textures_.Get(draw.material->texture()) : 0;
        }
    }
}

BareMeshFrame::~BareMeshFrame() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void BareMeshFrame::AddDraws(const engine::RenderQueue& queue, const std::vector<engine::MeshBatch>& batches,
                             std::vector<MeshDraw>& draws) {
    for (const engine::MeshBatch& batch : batches) {
        const engine::Mesh& mesh = *batch.mesh;
        // The index count is taken before this mesh's indices are added, so it is where they
        // start; a mesh met before keeps its first position. After a mesh of 4 vertices and 6
        // indices, the next one starts at index 6, its base is 4, and its index 0 is stored as 4.
        // Shifting the indices here is needed because OpenGL ES 3.0 has no draw call that takes a
        // base vertex.
        const auto [entry, added] = firstIndexOf_.try_emplace(&mesh, indices_.size());
        if (added) {
            const auto base = static_cast<std::uint32_t>(vertices_.size());
            vertices_.insert(vertices_.end(), mesh.vertices().begin(), mesh.vertices().end());
            for (const std::uint32_t index : mesh.indices()) {
                indices_.push_back(base + index);
            }
        }
        for (std::size_t i = 0; i < batch.instanceCount; ++i) {
            const engine::MeshInstance& instance = queue.instances()[batch.firstInstance + i];
            // The program and texture are filled in by the constructor once all draws are listed.
            // The start is turned into bytes: index 6 becomes 24.
            draws.push_back({nullptr, batch.material, 0, static_cast<GLsizei>(mesh.indices().size()),
                             entry->second * sizeof(std::uint32_t), instance.model, instance.tint});
        }
    }
}

// Materials with the same defines share one program. The camera and light uniforms are set only
// when it is created, since they are the same for the whole frame; what differs between such
// materials is set for each draw.
BareMeshFrame::Program& BareMeshFrame::ProgramFor(const engine::Material& material,
                                                  const engine::Lighting& lighting) {
    const std::string defines = engine::GlMeshPass::ShaderDefines(material);
    std::unique_ptr<Program>& slot = programs_[defines];
    if (slot) {
        return *slot;
    }
    slot = std::make_unique<Program>(defines);
    const engine::GlProgram& program = slot->program;
    const float lightLength = glm::length(lighting.keyDirection);
    // The shader gets the direction towards the light at unit length: (3, -4, 0) becomes (-0.6,
    // 0.8, 0). A zero direction would divide by zero, so it counts as light from straight above.
    const glm::vec3 toLight =
        lightLength > 0.0f ? -lighting.keyDirection / lightLength : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 keyColor = lighting.keyColor * lighting.keyIntensity;
    // glUniform calls write to the program in use, so this must precede them.
    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view_.viewProjection));
    glUniform1i(program.Uniform("uTexture"), 0);
    glUniform3fv(program.Uniform("uCameraPosition"), 1, glm::value_ptr(view_.position));
    glUniform3fv(program.Uniform("uToLight"), 1, glm::value_ptr(toLight));
    glUniform3fv(program.Uniform("uKeyColor"), 1, glm::value_ptr(keyColor));
    glUniform3fv(program.Uniform("uSkyColor"), 1, glm::value_ptr(lighting.skyColor));
    glUniform3fv(program.Uniform("uGroundColor"), 1, glm::value_ptr(lighting.groundColor));
    glUniform3fv(program.Uniform("uRimColor"), 1, glm::value_ptr(lighting.rimColor));
    glUniform1f(program.Uniform("uRimPower"), lighting.rimPower);
    return *slot;
}

void BareMeshFrame::DrawMeshes(const std::vector<MeshDraw>& draws) {
    glBindVertexArray(vertexArray_);
    glActiveTexture(GL_TEXTURE0);
    // Starts as null so that the first draw always selects its program; after that, only a change
    // does.
    const Program* current = nullptr;
    for (const MeshDraw& draw : draws) {
        if (draw.program != current) {
            draw.program->program.Use();
            current = draw.program;
        }
        glUniform1f(draw.program->specularStrength, draw.material->specularStrength());
        glUniform1f(draw.program->shininess, draw.material->shininess());
        glUniform1f(draw.program->rimStrength, draw.material->rimStrength());
        if (draw.texture != 0) {
            glBindTexture(GL_TEXTURE_2D, draw.texture);
        }
        // A matrix attribute takes up four locations in a row, one for each column.
        for (GLuint column = 0; column < 4; ++column) {
            glVertexAttrib4fv(engine::GlMeshCache::MODEL_ATTRIBUTE + column,
                              glm::value_ptr(draw.model[column]));
        }
        glVertexAttrib4fv(engine::GlMeshCache::TINT_ATTRIBUTE, glm::value_ptr(draw.tint));
        glDrawElements(GL_TRIANGLES, draw.indexCount, GL_UNSIGNED_INT, ByteOffset(draw.firstIndex));
        ++stats_.drawCalls;
        ++stats_.meshDrawCalls;
        ++stats_.meshInstances;
        stats_.meshTriangles += draw.indexCount / 3;
    }
    glBindVertexArray(0);
}

void BareMeshFrame::Draw() {
    stats_ = {};
    glBindFramebuffer(GL_FRAMEBUFFER, target_.id());
    glViewport(0, 0, width_, height_);
    // The scissor would also clip the clear and the blit, so it goes off first.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    // A clear obeys the depth mask, so writing has to be on or the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    backgroundPass_.Draw(background_);
    ++stats_.drawCalls;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    DrawMeshes(opaque_);

    // Shadows and transparent meshes are still tested against the opaque depths, but don't write
    // their own, so they can't hide what is blended after them.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 ×
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    stats_.drawCalls += shadowPass_.Draw(shadows_, view_, shadowStyle_);
    stats_.shadows = static_cast<int>(shadows_.size());
    glEnable(GL_CULL_FACE);
    DrawMeshes(transparent_);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen_);
    // This resolves the samples; OpenGL ES 3.0 requires equal source and destination rectangles
    // for that.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    constexpr std::array<GLenum, 2> SPENT{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    // Once resolved, the samples aren't needed again, so the driver may skip storing them. It has
    // to follow the blit, which reads the colour.
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLsizei>(SPENT.size()), SPENT.data());
    glBindFramebuffer(GL_FRAMEBUFFER, screen_);
}
