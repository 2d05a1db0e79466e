/*
 * Declares the options of plain `torte` and plays the game, or pictures it, as they say. The
 * parser fills a PlayOptions; Run creates the log sink, the player's folder if a fresh one is
 * needed, and the engine, then calls Play. Play installs the platform before it reads the
 * preferences, settles the window, boots the game or builds the test scene, and ends in a
 * screenshot or the window's loop. Failures travel as exceptions up to Run, which logs them and
 * returns 1.
 */
#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <exception>
#include <string>
#include <string_view>

#include "app/TestScene.h"
#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlRunner.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/WindowPlacement.h"
#include "engine/store/PlayerDataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "engine/text/FontFinder.h"
#include "flow/GameScenes.h"
#include "framework/SingletonBase.h"
#include "tools/EditingAidActions.h"

namespace torte {
namespace {

// "540x960" as a size; nothing for anything else, or a side outside what a window can have.
std::optional<glm::ivec2> ParseWindowSize(const std::string& text) {
    // The first cross splits the text: "540x960" has it at index 3, leaving "540" and "960". A
    // second cross stays in the height, so "540x960x2" fails there on "960x2".
    const std::size_t cross = text.find_first_of("xX");
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    const auto side = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars stops quietly at the first character that is no digit: "960px" gives 960 with
        // `end` at the "p". Comparing `end` with the end of the text refuses that. An empty side
        // or a number too large for an int comes back as an error.
        const bool whole = error == std::errc() && end == digits.data() + digits.size();
        if (!whole || value < 1 || value > engine::SdlWindow::MAX_SIDE) {
            return std::nullopt;
        }
        return value;
    };
    const std::string_view all(text);
    const std::optional<int> width = side(all.substr(0, cross));
    const std::optional<int> height = side(all.substr(cross + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return glm::ivec2(*width, *height);
}

// Whether the window opens where the last run left it, and is remembered for the next: when it is a window
// the player plays in, and the command line does not choose its size.
bool RemembersPlacement(const PlayOptions& options) {
    return !options.offscreen && !options.screenshot && !options.windowSize && !options.fullscreen;
}

// Settings are laid down in order of rising precedence: the command line's window, then the
// remembered one, which is loaded only when the command line chose neither size nor fullscreen,
// then the screenshot's. Without a screenshot the size may stay empty.
engine::RunSettings RunSettingsFor(engine::Engine& engine, const PlayOptions& options) {
    engine::RunSettings settings;
    settings.window.size = options.windowSize;
    settings.window.fullscreen = options.fullscreen;
    if (RemembersPlacement(options)) {
        if (const std::optional<engine::WindowPlacement> last =
                engine::WindowPlacement::Load(engine.preferences())) {
            settings.window.size = last->size;
            settings.window.position = last->position;
            settings.window.fullscreen = last->fullscreen;
        }
    }
    // A screenshot is the same picture with or without a display.
    settings.window.offscreen = options.offscreen || options.screenshot.has_value();
    settings.showFrameTime = options.showFrameTime;
    if (options.screenshot) {
        // The size comes from --size, else from --windowed, else from the default. `--windowed
        // 300x600 --screenshot a.png` thus gives a picture of 300x600. Play dereferences the size
        // for a screenshot and relies on its being set here.
        settings.window.size = options.screenshotScreen.size.value_or(settings.window.size.value_or(
            glm::ivec2(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT)));
        settings.safeAreaInsets = options.screenshotScreen.insets;
    }
    return settings;
}

// Without the UI typeface the game still plays; its texts are just not drawn.
void UseUiFont(engine::Engine& engine, const std::filesystem::path& dataFolder) {
    const engine::FontLoadResult loaded =
        engine::FontFinder::LoadUiFont(engine::FontWeight::Medium, dataFolder);
    if (!loaded.ok()) {
        engine.log().Warning("UI font: " + loaded.error + "; texts are not drawn");
        return;
    }
    engine.ui().SetDefaultFont(loaded.font);
}

void BootGame(engine::Engine& engine, const PlayOptions& options, const std::filesystem::path& dataFolder) {
    // The lambda refers to `options` rather than copying them, so they must still exist whenever
    // the main settings are set up. The editing aids are handed over only together with the
    // developer menu.
    GameScenes::RegisterGame(engine, dataFolder, [&options](MainSettings& settings) {
        settings.developerMenu = options.developerMenu;
        if (options.developerMenu) {
            settings.developerActions = EditingAidActions::All();
        }
    });
    GameScenes::Boot(engine);
}

void Play(engine::Engine& engine, const PlayOptions& options, const std::filesystem::path& dataFolder,
          const std::optional<std::filesystem::path>& profile) {
    // Has to come before RunSettingsFor, which looks for the last window placement in the engine's
    // preferences.
    engine::SdlPlatform::Install(engine, profile);
    UseUiFont(engine, dataFolder);
    const engine::RunSettings settings = RunSettingsFor(engine, options);
    if (options.screenshot) {
        // The game is played at the picture's size from its first frame on.
        options.screenshotScreen.ApplyTo(engine, *settings.window.size);
    }
    // --screen requires --screenshot, so this drive is always followed by a picture. The game is
    // booted here, before the runner exists, and the later boot is skipped for that reason.
    if (options.screen) {
        // Played headless to the screen; drawing starts with the picture.
        BootGame(engine, options, dataFolder);
        ScreenDrive::DriveTo(engine, *options.screen);
    }
    engine::SdlRunner runner(engine, settings);
    if (options.testScene) {
        engine.SetTargetFrameRate(PlayCommand::TEST_SCENE_FRAME_RATE);
        TestScene::Build(engine, dataFolder);
    } else if (!options.screen) {
        BootGame(engine, options, dataFolder);
    }
    if (options.screenshot) {
        // Only the last of the rendered frames is written; a higher --frames lets the game move on
        // further before the picture.
        runner.RenderFrames(options.frames).WritePng(*options.screenshot);
        engine.log().Info("Screenshot: saved " + options.screenshot->string());
    } else {
        runner.Run();
        // The same test decides on loading and on storing, so a run with a size of its own never
        // overwrites the remembered placement. It is stored after the loop has ended, and not at
        // all if the loop throws.
        if (RemembersPlacement(options)) {
            runner.placement().Store(engine.preferences());
        }
    }
    // Both the screenshot and the window path come through here while the engine and the runner
    // still exist; an exception leaves Play without it.
    Kestrel::Pattern::SingletonBase::NotifyApplicationQuit(engine);
}

}  // namespace

// The option functions keep references to `options` and run during parsing, so the object must
// outlive the parse.
void PlayCommand::AddOptions(CLI::App& commandLine, PlayOptions& options) {
    commandLine
        .add_option_function<std::string>(
            "--profile", [&options](const std::string& folder) { options.profile = folder; },
            "Keep the player's data (progress, settings, screenshots) in this folder")
        ->type_name("DIR");
    // The option is kept in a variable because --fullscreen and --size name it as one they cannot
    // be combined with.
    CLI::Option* windowed =
        commandLine
            .add_option_function<std::string>(
                "--windowed",
                [&options](const std::string& size) { options.windowSize = ParseWindowSize(size); },
                "Play in a window of this size in screen points (default 540x960)")
            ->type_name("WxH")
            ->check(CLI::Validator(
                [](std::string& size) {
                    // An empty string accepts the value and any other text is the error shown.
                    // CLI11 validates before it calls the option's function, so ParseWindowSize
                    // yields a size when it runs there again.
                    return ParseWindowSize(size)
                               ? std::string()
                               : "'" + size + "' is not a window size: WIDTHxHEIGHT, 1 to " +
                                     std::to_string(engine::SdlWindow::MAX_SIDE) + " a side";
                },
                ""));
    commandLine.add_flag("--fullscreen", options.fullscreen, "Play fullscreen (F11 switches)")
        ->excludes(windowed);
    commandLine.add_flag("--offscreen", options.offscreen,
                         "Draw without a window, even when there is a display");
    // Kept so that the options that only shape a picture can require it: --frames, --screen,
    // --size and --safe-area are refused without --screenshot.
    CLI::Option* screenshot =
        commandLine
            .add_option_function<std::string>(
                "--screenshot", [&options](const std::string& file) { options.screenshot = file; },
                "Render offscreen, save the last frame to this PNG file and quit")
            ->type_name("FILE");
    commandLine.add_option("--frames", options.frames, "Frames to render before the screenshot (default 1)")
        ->check(CLI::PositiveNumber)
        ->needs(screenshot);
    commandLine
        .add_option_function<std::string>(
            "--screen", [&options](const std::string& name) { options.screen = ScreenDrive::Parse(name); },
            "Play the game to this screen before the screenshot, on a fresh player unless --profile is "
            "given: the lobby once the customer has arrived, the in-play screen after the start tap, the "
            "win or lose screen after the first level is won or lost with taps, the settings pop-up after "
            "a tap on its button, the house ad after a tap on the win screen's double-coins offer")
        ->type_name(ScreenDrive::SCREEN_NAMES)
        ->needs(screenshot)
        ->check(CLI::Validator(
            [](std::string& name) {
                // Same pattern as --windowed: the name is parsed once to check it and again to
                // store it.
                return ScreenDrive::Parse(name)
                           ? std::string()
                           : "'" + name + "' is not a screen: " + ScreenDrive::SCREEN_NAMES;
            },
            ""));
    ScreenOptions::AddTo(commandLine, options.screenshotScreen,
                         "The screenshot's size in pixels (default the window's, 540x960)");
    // get_option finds an option by its name and throws if there is none, so these lines must
    // follow ScreenOptions::AddTo. Excluding --windowed leaves a single source for the picture's
    // size.
    commandLine.get_option("--size")->needs(screenshot)->excludes(windowed);
    commandLine.get_option("--safe-area")->needs(screenshot);
    commandLine.add_flag("--show-frame-time", options.showFrameTime, "Show the frame time (F3 switches)");
    commandLine.add_flag("--test-scene", options.testScene,
                         "Show the renderer's test scene (a table of cake layers) instead of the game");
    commandLine.add_flag(
        "--developer", options.developerMenu,
        "Show the developer button: reset progress, add coins, change the camera, bend the ads, "
        "run the editing aids on the level in play");
}

int PlayCommand::Run(const PlayOptions& options, const std::filesystem::path& dataFolder) {
    // Declared before the engine it is added to, and so destroyed after it.
    engine::TerminalLogSink terminal;
    // Declared before the engine, so that it outlives the stores the engine keeps in it.
    std::optional<engine::PlayerDataFolder> freshPlayer;
    engine::Engine engine;
    engine.log().AddSink(terminal);
    int exitCode = 0;
    try {
        // The win and lose drives expect the first level and throw when the player is on another
        // one, so a drive without --profile gets an empty temporary player instead of the usual
        // one.
        if (options.screen && !options.profile) {
            freshPlayer = engine::PlayerDataFolder::CreateTemporary();
        }
        // The temporary folder exists only when no profile was given, so the two never compete.
        // With neither, Play receives an empty optional.
        Play(engine, options, dataFolder, freshPlayer ? std::optional(freshPlayer->path()) : options.profile);
    } catch (const std::exception& error) {
        // The engine lives outside the try, so its log still works here, while the runner inside
        // Play has already been destroyed by the unwinding.
        engine.log().Error(error.what());
        exitCode = 1;
    }
    return exitCode;
}

}  // namespace torte
