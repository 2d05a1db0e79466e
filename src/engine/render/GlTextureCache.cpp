/*
 * Turns images into mipmapped, repeating GL textures on first request and hands the same texture
 * back afterwards. The white fallback lives outside the table, so releasing unused copies never
 * touches it.
 */
#include "engine/render/GlTextureCache.h"

namespace engine {

GlTextureCache::GlTextureCache() : white_(Create(Image(1, 1, {255, 255, 255, 255}))) {}

// The other textures go when copies_ is destroyed, after this body, so the GL context must still
// be current then.
GlTextureCache::~GlTextureCache() {
    Free(white_);
}

GLuint GlTextureCache::Get(const std::shared_ptr<const Image>& image) {
    if (image == nullptr || image->empty()) {
        return white_;
    }
    if (auto* entry = copies_.Find(image)) {
        return entry->copy;
    }
    return copies_.Add(image, Create(*image), 0).copy;
}

GLuint GlTextureCache::Create(const Image& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.bytes().data());
    // The minifying filter below reads mipmaps; without them the texture would be incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

void GlTextureCache::Free(GLuint& texture) {
    glDeleteTextures(1, &texture);
    texture = 0;
}

}  // namespace engine
