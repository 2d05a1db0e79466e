/*
 * Loads scenes from JSON files in a temporary folder and checks the progress, the errors and the
 * choice between files and registered scenes. The fixture installs a JsonSceneLoader over the
 * levels subfolder, and ReadObjects turns each parsed document into a builder that creates the
 * root objects. A test writes its files first, then requests a load and steps the runner, since
 * the load's results are read after frames have passed.
 */
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/SceneTestKit.h"
#include "engine/scene/JsonSceneLoader.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Scene files in a fresh folder: {"objects": ["Name", ...]} makes one root object per name.
class SceneJsonLoaderTest : public SceneTest {
  protected:
    SceneJsonLoaderTest() {
        fs::create_directories(folder_ / "levels");
        scenes().SetDataSceneLoader(std::make_unique<JsonSceneLoader>(folder_ / "levels", ReadObjects));
    }

    static SceneBuilder ReadObjects(const fs::path& file, const nlohmann::json& document) {
        // On a document that is not a JSON object, find returns end(), so a bare list or number
        // ends in the same error as a missing key.
        const auto objects = document.find("objects");
        if (objects == document.end() || !objects->is_array()) {
            throw std::runtime_error(file.string() + ": objects: missing, or not a list of names");
        }
        Names names = objects->get<Names>();
        // The names are captured by value because the builder runs after this function has
        // returned and its locals are gone.
        return [names](Engine& e, SceneHandle) {
            for (const std::string& name : names) {
                e.CreateGameObject(name);
            }
        };
    }

    fs::path Write(const fs::path& relative, const std::string& text) const {
        const fs::path file = folder_.path() / relative;
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on file before
        // the path is returned. Binary mode keeps line endings as given.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    const TempFolder folder_;
};

TEST_F(SceneJsonLoaderTest, LoadsTheFileNamedLikeTheSceneOverSeveralFrames) {
    StartInFirstScene();
    // The 300 KiB of padding under a key that ReadObjects ignores makes the file large enough to
    // need several read slices.
    nlohmann::json document{{"objects", {"Plate", "Table"}}, {"notes", std::string(300 * 1024, 'x')}};
    Write("levels/Level_01.json", document.dump());

    AsyncOperation load = scenes().LoadSceneAsync("Level_01", LoadSceneMode::Additive);
    std::vector<double> progress;
    // The cap of 100 frames ends the test with a failure instead of a hang if the load never
    // finishes.
    while (!load.isDone() && progress.size() < 100) {
        runner.StepFrame();
        progress.push_back(load.progress());
    }

    ASSERT_TRUE(load.succeeded()) << load.error();
    EXPECT_GE(progress.size(), 4u) << "a file of several read slices takes several frames";
    // The first reading is just the baseline and the last is the finished load, so with four
    // readings the loop checks indices 1 and 2.
    for (std::size_t i = 1; i + 1 < progress.size(); ++i) {
        EXPECT_GT(progress[i], progress[i - 1]) << "frame " << i;
        EXPECT_LT(progress[i], AsyncOperation::LOADED_PROGRESS) << "frame " << i;
    }
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_EQ(scenes().sceneName(load.scene()), "Level_01");
    // A scene loaded from a file has no place in the build list, which shows as index -1.
    EXPECT_EQ(scenes().buildIndex(load.scene()), -1);
    EXPECT_EQ(RootNames(load.scene()), (Names{"Plate", "Table"}));
    EXPECT_EQ(trace, (Trace{"loaded:Level_01:Additive"}));
}

// One broken file: its name without extension, its contents, and the start of the error expected
// after the file's path.
struct BadFile {
    const char* name;
    const char* text;
    const char* line;
};

class SceneBadFileTest : public SceneJsonLoaderTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SceneBadFileTest, BadFileFailsWithItsLineAndUnloadsNothing) {
    StartInFirstScene();
    const fs::path file =
        Write(fs::path("levels") / (std::string(GetParam().name) + ".json"), GetParam().text);

    AsyncOperation load = scenes().LoadSceneAsync(GetParam().name);
    runner.StepFrames(4);

    ASSERT_TRUE(load.isDone());
    EXPECT_FALSE(load.succeeded());
    const std::string line = file.string() + ": " + GetParam().line;
    // Just the start is compared, because the JSON parser appends further detail after the
    // position.
    EXPECT_EQ(load.error().substr(0, line.size()), line);
    EXPECT_TRUE(
        logged.Contains("Scene '" + std::string(GetParam().name) + "' was not loaded: " + load.error()));
    EXPECT_EQ(LoadedNames(), (Names{"First"}));
    EXPECT_NE(engine.FindGameObject("FirstRoot"), nullptr);
}

// The truncated text has 20 characters, so the parser meets the end of input at column 21; for the
// empty file that is column 1. The names double as test name suffixes, so they must stay
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Files, SceneBadFileTest,
    ::testing::Values(BadFile{"Truncated", R"({"objects": ["Plate")", "parse error at line 1, column 21"},
                      BadFile{"Empty", "", "parse error at line 1, column 1"},
                      BadFile{"NoObjects", R"({"plates": []})", "objects: missing, or not a list of names"}),
    [](const ::testing::TestParamInfo<BadFile>& param) { return std::string(param.param.name); });

TEST_F(SceneJsonLoaderTest, NamesThatAreNotPlainFileNamesFindNoFile) {
    StartInFirstScene();
    const std::string scene = R"({"objects": ["Stray"]})";
    // These files exist so that a name joined carelessly to the levels folder would find one:
    // "../Outside" would reach this file, one level above.
    Write("Outside.json", scene);
    Write("levels/sub/Inner.json", scene);
    Write("levels/.hidden.json", scene);

    for (const char* name : {"../Outside", "sub/Inner", "sub\\Inner", ".hidden", "", "Missing"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(scenes().LoadScene(name, LoadSceneMode::Additive));
        EXPECT_TRUE(logged.Contains("Scene '" + std::string(name) +
                                    "' was not loaded: it is neither in the build list nor a data scene"));
    }
    // A load queued by mistake would get its chance to run in this frame, before the scene names
    // are checked.
    runner.StepFrame();
    EXPECT_EQ(LoadedNames(), (Names{"First"}));
}

TEST_F(SceneJsonLoaderTest, BuildListComesBeforeADataFileOfTheSameName) {
    // The two sources build differently named roots, so the root found below tells which one was
    // used.
    scenes().RegisterScene(2, "Level_01", Builder("CodeRoot", "Level_01"));
    Write("levels/Level_01.json", R"({"objects": ["FileRoot"]})");

    ASSERT_TRUE(scenes().LoadScene("Level_01"));
    runner.StepFrame();

    const SceneHandle level = scenes().GetSceneByName("Level_01");
    EXPECT_EQ(RootNames(level), (Names{"CodeRoot"}));
    EXPECT_EQ(scenes().buildIndex(level), 2);
}

}  // namespace
}  // namespace engine::testing
