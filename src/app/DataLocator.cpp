/*
 * Looks for the data folder in a fixed order and keeps the first place that holds it. ThisProgram
 * gathers the places from the running process, the build's settings and the environment; Find only
 * tests the places it is given, so it can be run on made-up ones. Each place that fails leaves a
 * note, so that a caller finding nothing can say where it looked.
 */
#include "app/DataLocator.h"

#include <cstdlib>
#include <system_error>

namespace torte {
namespace {

namespace fs = std::filesystem;

// The file the kernel started, resolving any link it was started through; the name it was given otherwise.
fs::path RunningProgram(const char* argv0) {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    // Without a readable /proc link the path comes from argv0, taken against the current folder.
    if (error || program.empty()) {
        program = fs::absolute(argv0 != nullptr ? argv0 : "", error);
    }
    return program;
}

}  // namespace

std::string DataLocation::SourceName() const {
    switch (source) {
        case Source::Installed:
            return "installed";
        case Source::BuildTree:
            return "next to the build";
        case Source::Environment:
            return DataLocator::ENVIRONMENT_VARIABLE;
    }
    return {};
}

bool DataLocator::HoldsData(const fs::path& folder) {
    std::error_code error;
    // The overloads taking an error code answer false for a folder that is missing or cannot be
    // read, where the others could throw.
    return fs::is_regular_file(folder / "main.json", error) && fs::is_directory(folder / "levels", error);
}

DataLocator::Result DataLocator::Find(const Places& places) {
    Result result;
    const auto consider = [&](const fs::path& folder, DataLocation::Source source) {
        // Once a place has won, later ones are skipped without a note, and so is a place left
        // empty.
        if (result.location || folder.empty()) {
            return;
        }
        std::error_code error;
        const fs::path normal = fs::weakly_canonical(folder, error);
        // A path that cannot be resolved is still tried as given.
        const fs::path& candidate = error ? folder : normal;
        if (HoldsData(candidate)) {
            result.location = DataLocation{candidate, source};
            return;
        }
        result.notes.push_back(candidate.string() + " (" + DataLocation{{}, source}.SourceName() +
                               ") holds no main.json and levels/");
    };
    // For /usr/bin/torte and ../share/torte this is /usr/bin/../share/torte, which is resolved to
    // /usr/share/torte when no links are in the way.
    consider(places.executable.parent_path() / places.installedRelative, DataLocation::Source::Installed);
    consider(places.buildTree, DataLocation::Source::BuildTree);
    if (!places.environment.empty()) {
        // The variable's folder is not examined here: it is reported as passed over whether or not
        // it holds data.
        if (result.location) {
            result.environmentPassedOver = std::string(ENVIRONMENT_VARIABLE) + "=" + places.environment +
                                           " is not used: the data " + result.location->SourceName() +
                                           " comes first";
        } else {
            consider(places.environment, DataLocation::Source::Environment);
        }
    }
    return result;
}

DataLocator::Places DataLocator::ThisProgram(const char* argv0) {
    const char* environment = std::getenv(ENVIRONMENT_VARIABLE);
    return {.executable = RunningProgram(argv0),
            .installedRelative = TORTE_INSTALLED_DATA_RELATIVE,
            .buildTree = TORTE_BUILD_TREE_DATA_DIR,
            .environment = environment != nullptr ? environment : ""};
}

}  // namespace torte
