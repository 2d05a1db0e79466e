#include "app/FrameCapture.h"

#include "engine/core/Engine.h"
#include "engine/platform/sdl/OffscreenContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlUiRenderer.h"
#include "engine/text/FontFinder.h"

namespace torte {

namespace {

// Gives the UI its typeface while it lives, and gives the one it had back: a headless game plays without
// one, and its texts are laid out afresh for the picture and again afterwards.
class UiFontForPicture {
  public:
    UiFontForPicture(engine::Engine& engine, const std::filesystem::path& dataFolder)
        : engine_(engine), before_(engine.ui().defaultFont()) {
        const engine::FontLoadResult loaded =
            engine::FontFinder::LoadUiFont(engine::FontWeight::Medium, dataFolder);
        if (loaded.ok()) {
            engine.ui().SetDefaultFont(loaded.font);
        }
    }
    ~UiFontForPicture() { engine_.ui().SetDefaultFont(before_); }
    UiFontForPicture(const UiFontForPicture&) = delete;
    UiFontForPicture& operator=(const UiFontForPicture&) = delete;

  private:
    engine::Engine& engine_;
    std::shared_ptr<const engine::Font> before_;
};

}  // namespace

engine::Image FrameCapture::DrawFrame(engine::Engine& engine, const std::filesystem::path& dataFolder) {
    const engine::OffscreenContext context(engine.screen().width(), engine.screen().height());
    engine::GlRenderer renderer(engine);
    const engine::GlUiRenderer ui(engine, renderer);
    const UiFontForPicture font(engine, dataFolder);
    renderer.Render();
    return renderer.ReadFrame();
}

void FrameCapture::SaveFrame(engine::Engine& engine, const std::filesystem::path& dataFolder,
                             const std::filesystem::path& file) {
    DrawFrame(engine, dataFolder).WritePng(file);
}

}  // namespace torte
