#pragma once

#include <GLES3/gl3.h>

#include <memory>

#include "engine/graphics/Image.h"
#include "engine/render/GpuCopyTable.h"

namespace engine {

// One GPU texture per image, made when a material with it is first drawn. No image, or an empty one, comes
// back as a plain white texture.
class GlTextureCache {
  public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    GLuint Get(const std::shared_ptr<const Image>& image);
    void ReleaseUnused() { copies_.ReleaseUnused(); }

  private:
    static GLuint Create(const Image& image);
    static void Free(GLuint& texture);

    GLuint white_ = 0;
    GpuCopyTable<Image, GLuint> copies_{&GlTextureCache::Free};
};

}  // namespace engine
