/*
 * Declares the options of a one-level headless run and carries out a parsed set of them. The run
 * first reads and checks its inputs, namely the level file, the screen, the script and the
 * settings, and only then builds the session that plays the steps. Two separate try blocks keep
 * those stages apart, so bad input and a failed run end in different exit codes. Messages go to
 * standard error, while the session gets standard output to print on.
 */
#include "app/SimCommand.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/SimLevelSource.h"
#include "app/SimScript.h"
#include "app/SimSession.h"
#include "engine/base/JsonInput.h"
#include "flow/GameScenes.h"
#include "flow/MainSettingsFile.h"
#include "mechanics/LevelFileReader.h"

namespace torte {
namespace {

// No script gives an empty list of steps, and the session is still played with it.
std::vector<ScriptStep> ReadScript(const std::optional<std::string>& script) {
    if (!script) {
        return {};
    }
    if (*script == "-") {
        return SimScript::Parse(std::cin, "-");
    }
    // Binary mode keeps the platform from translating line endings before the parser sees them.
    std::ifstream in(*script, std::ios::binary);
    if (!in) {
        throw ScriptError(*script + ": cannot be read");
    }
    return SimScript::Parse(in, *script);
}

}  // namespace

// A level file is checked whole before the game boots, so that a bad one is refused with its line and
// never half-loaded.
void SimCommand::CheckLevelFile(const std::filesystem::path& file) {
    const nlohmann::json document = engine::ReadJsonFile(file, engine::DATA_FILE_LIMITS);
    // The result is dropped: the file is read here only for the errors this throws.
    LevelFileReader().Read(file, document);
    const std::string scene = SimLevelSource::SceneNameOf(file);
    // Scenes are opened by name and a level's scene is named after its file, so a file with one of
    // these names could not be told from the game's own scene.
    if (scene == GameScenes::FIRST_SCENE_NAME || scene == GameScenes::MAIN_SCENE_NAME) {
        throw std::runtime_error(file.string() + ": name: '" + scene +
                                 "' is the name of one of the game's own scenes");
    }
}

CLI::App* SimCommand::AddTo(CLI::App& commandLine, SimOptions& options) {
    CLI::App* sim = commandLine.add_subcommand("sim", "Play one level headless and print its state as JSON");
    sim->add_option("LEVEL_FILE", options.levelFile, "The level file to play (data/levels/NAME.json)")
        ->required();
    // A callback instead of a bound variable fills the optional, which stays empty when the option
    // is not given.
    sim->add_option_function<std::string>(
           "--script", [&options](const std::string& script) { options.script = script; },
           "Commands to play, one a line: tap layer P K, tap plate P, tap empty, tap button NAME, key NAME, "
           "wait S, "
           "snapshot, restart; - reads them from standard input")
        ->type_name("FILE|-");
    sim->add_option_function<int>(
           "--level-number", [&options](int number) { options.levelNumber = number; },
           "Store this level number before the game boots")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    sim->add_option_function<int>(
           "--coins", [&options](int coins) { options.coins = coins; },
           "The player starts with N coins (stored before the game boots)")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
    sim->add_flag("--tutorials", options.tutorials, "Switch the tutorials on");
    sim->add_flag("--symbols", options.symbols,
                  "Switch the colour symbols on in the player's settings before the game boots");
    sim->add_option("--seed", options.seed, "Seed of the game's random generator (default 1)")
        ->type_name("N");
    sim->add_option("--settle", options.settle, "Seconds to play on after the script (default 6)")
        ->type_name("S")
        ->check(CLI::Validator(
            [](std::string& seconds) {
                // The validator sees the raw text, before CLI11 turns it into a double, and holds
                // it to the same limits as a script's wait times.
                const std::optional<double> value = SimScript::ReadSeconds(seconds);
                return value && SimScript::IsWaitTime(*value)
                           ? std::string()
                           : "'" + seconds + "' is not a time to play on: seconds from 0 to " +
                                 std::to_string(static_cast<int>(SimScript::MAX_WAIT_SECONDS));
            },
            ""));
    sim->add_option_function<std::string>(
           "--settings", [&options](const std::string& file) { options.settingsFile = file; },
           "The main scene's settings (level list, waits, coin flight) from this file instead of the game's")
        ->type_name("FILE");
    ScreenOptions::AddTo(*sim, options.screen, "Play on a screen of this many pixels (default 1080x1920)");
    sim->add_option_function<std::string>(
           "--profile", [&options](const std::string& folder) { options.profile = folder; },
           "Keep the player's data in this folder instead of a fresh temporary one")
        ->type_name("DIR");
    return sim;
}

int SimCommand::Run(const SimOptions& options, const std::filesystem::path& dataFolder) {
    std::vector<ScriptStep> steps;
    MainSettings settings;
    try {
        CheckLevelFile(options.levelFile);
        // Uses the same fallback as the boot does, so insets that do not fit end here as bad input
        // and not later as a failed run.
        options.screen.Check(options.screen.SizeOr(DEFAULT_SCREEN));
        // The whole script, standard input included, is read before the game boots, so a mistake
        // in its last line stops the run before its first step.
        steps = ReadScript(options.script);
        // A settings file given by option replaces main.json only; the level folder still comes
        // from the data folder.
        settings = MainSettingsFile::Read(options.settingsFile.value_or(dataFolder / "main.json"),
                                          dataFolder / "levels");
        // A problem with the card icons is printed but does not stop the run.
        if (const std::string problem = GameScenes::LoadOrderCardIcons(settings, dataFolder);
            !problem.empty()) {
            std::cerr << problem << '\n';
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_BAD_INPUT;
    }
    try {
        // From here on the options overrule what the settings file said. The seed set here for the
        // ads also seeds the engine's own generator at boot.
        settings.tutorialStatus = options.tutorials;
        settings.ads.seed = options.seed;
        // A hint's search is waited for and bounded by its boards alone, so a run repeats.
        settings.hint.waitForSearch = true;
        // For "data/levels/NAME.json" this is "NAME", the name under which the level source hands
        // out the given file.
        settings.specificLevelName = SimLevelSource::SceneNameOf(options.levelFile);
        SimSession session(options, std::move(settings), dataFolder);
        session.Play(steps, std::cout);
    } catch (const TapError& error) {
        // Handlers are tried in order, so this one has to stand before the general one to keep its
        // own exit code.
        std::cerr << error.what() << '\n';
        return EXIT_TAP_FAILED;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILED;
    }
    return EXIT_OK;
}

}  // namespace torte
