/*
 * Draws the UI's quads from one vertex stream and one index buffer that are shared by all batches.
 * Each frame the draw list is built, its vertices are uploaded, the index buffer is grown if it is
 * too short, and each batch then draws its own range of indices with its own texture and clip. The
 * vertex array and program that were bound before are put back at the end, as the overlay contract
 * asks.
 */
#include "engine/render/GlUiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Engine.h"
#include "engine/render/GlCheck.h"
#include "engine/render/GlRenderer.h"

namespace engine {
namespace {

const char* const UI_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform mat4 uViewProjection;

out mediump vec2 vUv;
out mediump vec4 vColor;

void main() {
    // Images are uploaded top row first, while texture coordinates count up from the bottom.
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The texture is always sampled: a batch without an image gets the cache's white one, which leaves
// the vertex colour unchanged.
const char* const UI_FRAGMENT = R"(
precision mediump float;

in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;

out vec4 fragColor;

void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

constexpr std::size_t INDICES_PER_QUAD = 6;

GLint GetInteger(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

void SetViewport(const Rect& area) {
    glViewport(static_cast<GLint>(std::lround(area.x)), static_cast<GLint>(std::lround(area.y)),
               static_cast<GLsizei>(std::lround(area.width)), static_cast<GLsizei>(std::lround(area.height)));
}

}  // namespace

GlUiRenderer::GlUiRenderer(Engine& engine, GlRenderer& renderer)
    : engine_(engine), renderer_(renderer), program_(UI_VERTEX, UI_FRAGMENT) {
    viewProjectionLocation_ = program_.Uniform("uViewProjection");
    textureLocation_ = program_.Uniform("uTexture");
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &indices_);
    const auto previous = static_cast<GLuint>(GetInteger(GL_VERTEX_ARRAY_BINDING));
    glBindVertexArray(vertexArray_);
    // Each attribute pointer records the buffer bound at the time of the call. Later uploads
    // replace the storage but keep the buffer name, so the pointers are set only once.
    vertices_.Bind();
    constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    // The element buffer binding is part of the vertex array, so it is made while that array is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBindVertexArray(previous);
    renderer_.AddOverlay(*this);
    CheckGlErrors(engine_.log(), "setting up the UI pass");
}

GlUiRenderer::~GlUiRenderer() {
    // Leaves the overlay list before any GL object goes, so that the renderer cannot call a
    // half-destroyed overlay.
    renderer_.RemoveOverlay(*this);
    glDeleteBuffers(1, &indices_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// The vertex array must be bound by the caller, because GL_ELEMENT_ARRAY_BUFFER refers to the
// index buffer through it. The pattern depends only on a quad's number, so the indices stay valid
// from frame to frame.
void GlUiRenderer::EnsureIndices(std::size_t quads) {
    if (quads <= indexedQuads_) {
        return;
    }
    // At least doubling keeps a slowly growing UI from rebuilding every frame: with 100 quads
    // indexed, a need for 101 makes room for 200.
    const std::size_t capacity = std::max(quads, indexedQuads_ * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(capacity * INDICES_PER_QUAD);
    for (std::uint32_t quad = 0; quad < capacity; ++quad) {
        // Corners come bottom left, top left, top right, bottom right.
        const std::uint32_t first = quad * 4;
        // Two triangles that share the diagonal from corner 0 to corner 2: quad 2 starts at vertex
        // 8 and gives 8, 9, 10, 8, 10, 11.
        for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
            indices.push_back(first + corner);
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    indexedQuads_ = capacity;
}

void GlUiRenderer::DrawOverlay(OverlayFrame& frame) {
    engine_.ui().BuildDrawList(list_);
    if (list_.batches.empty()) {
        return;
    }
    const auto previousArray = static_cast<GLuint>(GetInteger(GL_VERTEX_ARRAY_BINDING));
    const auto previousProgram = static_cast<GLuint>(GetInteger(GL_CURRENT_PROGRAM));
    glBindVertexArray(vertexArray_);
    vertices_.Upload(list_.vertices.data(), list_.vertices.size() * sizeof(UiVertex));
    EnsureIndices(list_.quadCount());
    program_.Use();
    glUniform1i(textureLocation_, 0);
    glActiveTexture(GL_TEXTURE0);
    // No view has index -1, so the first batch sets its matrix and viewport. Later ones do so only
    // when the view changes.
    int view = -1;
    for (const UiDrawBatch& batch : list_.batches) {
        if (batch.view != view) {
            view = batch.view;
            const UiDrawView& shown = list_.views[static_cast<std::size_t>(view)];
            glUniformMatrix4fv(viewProjectionLocation_, 1, GL_FALSE, glm::value_ptr(shown.viewProjection));
            SetViewport(shown.viewport);
        }
        Draw(batch, frame);
    }
    // The last batch may have left its clip on, and the viewport may still be a camera's; both
    // would cut whatever draws next.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, frame.width, frame.height);
    glBindVertexArray(previousArray);
    glUseProgram(previousProgram);
    textures_.ReleaseUnused();
    CheckGlErrors(engine_.log(), "drawing the UI");
}

void GlUiRenderer::Draw(const UiDrawBatch& batch, OverlayFrame& frame) {
    if (batch.clip) {
        const Rect& clip = *batch.clip;
        // Rounded outwards so that partly covered pixels are kept: a clip from x 10.4 to 20.2
        // starts at 10 and is 21 - 10 = 11 wide.
        const auto left = static_cast<GLint>(std::floor(clip.x));
        const auto bottom = static_cast<GLint>(std::floor(clip.y));
        glScissor(left, bottom, static_cast<GLsizei>(std::ceil(clip.xMax())) - left,
                  static_cast<GLsizei>(std::ceil(clip.yMax())) - bottom);
        glEnable(GL_SCISSOR_TEST);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, textures_.Get(batch.texture));
    // With an element buffer bound, the last argument is a byte offset: quad 3 starts at index 18,
    // which is byte 72.
    const std::size_t firstIndex = static_cast<std::size_t>(batch.firstQuad) * INDICES_PER_QUAD;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * INDICES_PER_QUAD), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++frame.drawCalls;
}

}  // namespace engine
