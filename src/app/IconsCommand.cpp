/*
 * Adds the icons subcommand and runs it: one run makes either the set of layer icons or the single
 * app icon, never both. Run sets up a headless engine with an offscreen context and lends it a
 * renderer for taking pictures. The layer icons are taken over many simulated frames, stepped here
 * until their controller is done; the app icon is one picture after a fixed wait. Any exception on
 * the way is logged and becomes the failing exit code.
 */
#include "app/IconsCommand.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Image.h"
#include "engine/platform/null/HeadlessRunner.h"
#include "engine/platform/sdl/OffscreenContext.h"
#include "engine/render/GlRenderer.h"
#include "tools/CakeScreenshotController.h"
#include "tools/IconStudio.h"

namespace torte {
namespace {

// The layer icons; false when a picture failed (each failure is logged).
bool CaptureLayerIcons(engine::Engine& engine, const IconsOptions& options,
                       const std::filesystem::path& dataFolder) {
    CakeScreenshotController& controller = IconStudio::BuildLayerIcons(
        engine, {.dataFolder = dataFolder, .iconsFolder = options.out, .size = options.size});
    controller.StartTakingScreenshots();
    engine::HeadlessRunner runner(engine);
    // The limit counts from the engine's present time and in simulated seconds, so a slow machine
    // does not run into it sooner.
    const double end = engine.time().unscaledTime() + IconsCommand::MAX_SIMULATED_SECONDS;
    while (controller.capturing() && engine.time().unscaledTime() < end) {
        runner.StepFrame();
    }
    // Still capturing here means that the time ran out, not that the pictures are done.
    if (controller.capturing()) {
        engine.log().Error("Icons: the capture did not end within " +
                           std::to_string(static_cast<int>(IconsCommand::MAX_SIMULATED_SECONDS)) +
                           " simulated seconds");
        return false;
    }
    engine.log().Info("Icons: " + std::to_string(controller.picturesWritten()) + " pictures in " +
                      controller.FullCaptureFolder().string());
    // A capture that ran to its end still fails when a single picture did.
    return controller.failures() == 0;
}

// Needs options.appIcon to be set, since it is read without a check; Run calls this only then.
void CaptureAppIcon(engine::Engine& engine, engine::PictureCapture& capture, const IconsOptions& options) {
    const engine::Camera& camera = IconStudio::BuildWholeCake(engine);
    // The scene is played forward before the picture, which shows it as it stands after that time.
    engine::HeadlessRunner(engine).Advance(IconsCommand::APP_ICON_SETTLE_SECONDS);
    capture.Capture(camera, {.width = options.size, .height = options.size, .transparentBackground = true})
        .WritePng(*options.appIcon);
    engine.log().Info(CakeScreenshotController::SAVED_LOG + options.appIcon->string());
}

}  // namespace

CLI::App* IconsCommand::AddTo(CLI::App& commandLine, IconsOptions& options) {
    CLI::App* icons = commandLine.add_subcommand(
        "icons", "Render the order cards' cake layer icons (or the game's own icon) offscreen to PNG");
    // The function runs only when the option is given, so options.out otherwise keeps what it held
    // and the data folder's default applies.
    icons
        ->add_option_function<std::string>(
            "--out", [&options](const std::string& folder) { options.out = folder; },
            "Write the layer icons into this folder (made when missing) instead of the data folder's "
            "sprites/level_targets, where the order cards look for them")
        ->type_name("DIR");
    icons->add_option("--size", options.size, "Side of every picture in pixels (default 512)")
        ->type_name("N")
        ->check(CLI::Range(1, engine::Image::MAX_SIDE));
    // Added after --out, because excludes looks that option up by name and throws when it does not
    // exist yet.
    icons
        ->add_option_function<std::string>(
            "--app-icon", [&options](const std::string& file) { options.appIcon = file; },
            "Render the game's desktop icon, a whole cake, into this PNG file instead")
        ->type_name("FILE")
        ->excludes("--out");
    return icons;
}

int IconsCommand::Run(const IconsOptions& options, const std::filesystem::path& dataFolder) {
    // Declared before the engine so that it is destroyed after it: the engine's log writes to this
    // sink.
    engine::TerminalLogSink terminal;
    engine::Engine engine;
    engine.log().AddSink(terminal);
    // Stays false when an exception cuts the work short.
    bool ok = false;
    try {
        // The pictures are drawn into targets of their own: the context's window only has to exist.
        const engine::OffscreenContext context(CONTEXT_SIDE, CONTEXT_SIDE);
        // Made after the context and so destroyed before it, while the context its GL objects
        // belong to still exists.
        engine::GlRenderer renderer(engine);
        engine.SetPictureCapture(&renderer);
        if (options.appIcon) {
            CaptureAppIcon(engine, renderer, options);
            ok = true;
        } else {
            ok = CaptureLayerIcons(engine, options, dataFolder);
        }
        // The renderer ends with this block but the engine does not, so the engine must let go of
        // it first.
        engine.SetPictureCapture(nullptr);
    } catch (const std::exception& error) {
        // By now the renderer, if it was made, is already destroyed, and the engine may still
        // point at it.
        engine.SetPictureCapture(nullptr);
        engine.log().Error(std::string("Icons: ") + error.what());
    }
    return ok ? EXIT_OK : EXIT_FAILED;
}

}  // namespace torte
