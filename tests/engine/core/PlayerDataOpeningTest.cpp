/*
 * Checks in which folder the engine keeps player data and whether it warns about it, with no
 * platform, a headless one, and a headless one given a profile folder. Each case starts a fresh
 * engine, writes one value to each of the two stores, then compares the folder and counts the
 * warnings. Only the profile case stays out of the system's temporary folder, and only the case
 * without a platform is warned about.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/platform/null/HeadlessPlatform.h"
#include "engine/store/PlayerData.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

enum class Setup { NoPlatform, Headless, HeadlessWithProfile };

struct OpeningCase {
    const char* name;
    Setup setup;
    bool inTemporaryFolder;
    bool warned;

    friend void PrintTo(const OpeningCase& c, std::ostream* out) { *out << c.name; }
};

class PlayerDataOpeningTest : public ::testing::TestWithParam<OpeningCase> {
  protected:
    // Matching on the path keeps unrelated warnings out of the count.
    std::size_t WarningsNaming(const fs::path& folder) const {
        return static_cast<std::size_t>(
            std::count_if(logged.entries().begin(), logged.entries().end(), [&](const LogEntry& entry) {
                return entry.level == LogLevel::Warning &&
                       entry.text.find(folder.string()) != std::string::npos;
            }));
    }

    const TempFolder root;
    // Before the engine, which may still log as it shuts down.
    CapturingLogSink logged;
};

TEST_P(PlayerDataOpeningTest, TheStoresLandInTheChosenFolderAndOnlyAnUnchosenOneIsReported) {
    const OpeningCase& c = GetParam();
    Engine engine;
    // Attached before the platform is installed, so that a warning given during the installation
    // is caught too.
    engine.log().AddSink(logged);
    if (c.setup != Setup::NoPlatform) {
        HeadlessPlatform::Install(engine, c.setup == Setup::HeadlessWithProfile
                                              ? std::optional<fs::path>(root / "profile")
                                              : std::nullopt);
    }

    // A copy, so the check after the writes compares against the folder as it was before them.
    const fs::path folder = engine.playerData().folder();
    engine.saves().SetInt("level", 3);
    engine.preferences().SetInt("sound", 1);

    if (c.inTemporaryFolder) {
        EXPECT_EQ(folder.parent_path(), fs::temp_directory_path());
        EXPECT_TRUE(folder.filename().string().starts_with("torte-player-")) << folder;
    } else {
        EXPECT_EQ(folder, root / "profile");
    }
    EXPECT_EQ(engine.playerData().folder(), folder) << "the folder stays the same for the whole run";
    // The folder is asked for repeatedly and two stores are written to, yet the warning may appear
    // only once.
    EXPECT_EQ(WarningsNaming(folder), c.warned ? 1u : 0u);
    engine.log().RemoveSink(logged);
}

INSTANTIATE_TEST_SUITE_P(
    Setups, PlayerDataOpeningTest,
    ::testing::Values(OpeningCase{"nothing opened a folder", Setup::NoPlatform, true, true},
                      OpeningCase{"headless run", Setup::Headless, true, false},
                      OpeningCase{"headless run with a profile", Setup::HeadlessWithProfile, false, false}),
    ByCaseName());

}  // namespace
}  // namespace engine::testing
