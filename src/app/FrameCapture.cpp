#include "app/FrameCapture.h"

#include "engine/Engine.h"
#include "engine/platform/sdl/OffscreenContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlUiRenderer.h"

namespace torte {

engine::Image FrameCapture::DrawFrame(engine::Engine& engine) {
    const engine::OffscreenContext context(engine.screen().width(), engine.screen().height());
    engine::GlRenderer renderer(engine);
    const engine::GlUiRenderer ui(engine, renderer);
    renderer.Render();
    return renderer.ReadFrame();
}

void FrameCapture::SaveFrame(engine::Engine& engine, const std::filesystem::path& file) {
    DrawFrame(engine).WritePng(file);
}

}  // namespace torte
