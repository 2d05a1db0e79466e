#include <emscripten.h>

#include <exception>
#include <string>

#include "app/web/WebPage.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/platform/web/WebRunner.h"
#include "engine/text/FontFinder.h"
#include "flow/GameScenes.h"
#ifdef TORTE_WEB_TEST_HOOK
#include "app/web/WebTestHook.h"
#endif

namespace {

// Where the page's preloaded package puts the game's data (levels, settings, the UI typeface).
constexpr const char* DATA_FOLDER = "/data";

// Without the UI typeface the game still plays; its texts are just not drawn.
void UseUiFont(engine::Engine& engine) {
    const engine::FontLoadResult loaded =
        engine::FontFinder::LoadUiFont(engine::FontWeight::Medium, DATA_FOLDER);
    if (!loaded.ok()) {
        engine.log().Warning("UI font: " + loaded.error + "; texts are not drawn");
        return;
    }
    engine.ui().SetDefaultFont(loaded.font);
}

}  // namespace

// The page calls main once the game's data and the player's stored data have loaded. The main loop never
// returns here, so everything made on this stack lives as long as the page.
int main() {
    engine::TerminalLogSink console;
    engine::Engine engine;
    engine.log().AddSink(console);
    try {
        engine::WebPlatform::Install(engine);
        UseUiFont(engine);
        engine::WebRunner runner(engine);
        GameScenes::RegisterGame(engine, DATA_FOLDER, [](MainSettings&) {});
        GameScenes::Boot(engine);
        bool firstFrame = true;
        runner.SetFrameListener([&firstFrame] {
            if (firstFrame) {
                firstFrame = false;
                torte::WebPage::FirstFrameDrawn();
            }
        });
#ifdef TORTE_WEB_TEST_HOOK
        torte::WebTestHook::Attach(engine);
#endif
        runner.Run();
    } catch (const std::exception& error) {
        engine.log().Error(error.what());
        torte::WebPage::ShowError(error.what());
    }
    return 1;
}
