#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torte {

// Where the game's data (main.json, levels/, sprites/) was found.
struct DataLocation {
    enum class Source { Installed, BuildTree, Environment };

    std::filesystem::path folder;
    Source source = Source::Installed;

    // "installed", "next to the build" or "TORTE_DATA_DIR".
    std::string SourceName() const;
};

// Finds the game's data, in this order: installed beside the program (BINDIR/../DATADIR/torte, wherever the
// installation was put), next to the build (the checkout's data/ folder the program was built from), or
// where the environment variable TORTE_DATA_DIR says. A folder counts when it holds main.json and levels/.
class DataLocator final {
  public:
    static constexpr const char* ENVIRONMENT_VARIABLE = "TORTE_DATA_DIR";

    struct Places {
        // The running program.
        std::filesystem::path executable;
        // The installed data folder relative to the program's folder, e.g. "../share/torte".
        std::filesystem::path installedRelative;
        std::filesystem::path buildTree;
        // TORTE_DATA_DIR's value; empty when it is unset.
        std::string environment;
    };

    struct Result {
        std::optional<DataLocation> location;
        // Why the places looked at were passed over, one line each.
        std::vector<std::string> notes;
        // Says so when TORTE_DATA_DIR was set but the data was found before it; empty otherwise.
        std::string environmentPassedOver;
    };

    DataLocator() = delete;

    static Result Find(const Places& places);
    // The places of this program, as built and installed.
    static Places ThisProgram(const char* argv0);
    // Whether `folder` holds the game's data.
    static bool HoldsData(const std::filesystem::path& folder);
};

}  // namespace torte
