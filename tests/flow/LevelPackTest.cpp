/*
 * Boots the game with the shipped settings and levels, wins the last level of the list with taps
 * and checks that the next lobby offers a level drawn from the same list. The solver works out the
 * moves from the level's description file, and each move becomes a tap on a layer and a tap on a
 * plate of the live board. The stored level number decides what the boot loads, so it is written
 * before the boot.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "board/LevelBoardState.h"
#include "board/LevelDescriptionFile.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/store/PreferenceStore.h"
#include "flow/MainSettingsFile.h"
#include "flow/ScreenTestKit.h"
#include "rules/Solver.h"

namespace flow_testing {
namespace {

namespace fs = std::filesystem;

const fs::path DATA_DIR = TORTE_DATA_DIR;

// The game as it ships: data/main.json and the levels of data/levels.
class LevelPackTest : public ScreenTest {
  protected:
    // Long enough after a move for its flight, merge and finished cake to be over.
    static constexpr double MOVE_SECONDS = 4.0;
    // An upper limit, not a fixed wait: StepUntil returns as soon as its condition holds.
    static constexpr double WIN_SCREEN_TIMEOUT = 6.0;

    static MainSettings PackSettings() {
        return MainSettingsFile::Read(DATA_DIR / "main.json", DATA_DIR / "levels");
    }

    // The number counts from 1, so the size of the list stands for its last level. It must be
    // stored before BootToLobby, which loads the level it picks.
    void BootThePack(std::int32_t storedLevelNumber) {
        engine.preferences().SetInt(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY, storedLevelNumber);
        BootToLobby(PackSettings(), DATA_DIR / "levels");
    }

    void TapCollider(const engine::Collider* collider, const std::string& what) {
        ASSERT_NE(collider, nullptr) << what;
        const std::optional<glm::vec2> point = tapper.PointOn(*collider);
        ASSERT_TRUE(point) << what << " cannot be tapped";
        tapper.Tap(*point);
    }

    // Plays the shortest win of the loaded level, as the level tools find it, with a player's taps.
    void PlayTheShortestWin() {
        // The level object carries the name of its description file, which leads from the loaded
        // level back to the board the solver needs.
        const std::string name = CurrentLevel().gameObject().name();
        const rules::BoardState start =
            BoardStateOf(ReadLevelDescriptionFile(DATA_DIR / "levels" / (name + ".json")));
        const rules::SolveResult solved = rules::Solve(start);
        ASSERT_TRUE(solved.solvable) << name;
        // Tap points depend on where the camera shows the colliders, so the framing has to be over
        // before the first tap.
        LetTheBoardBeFramed();
        for (std::size_t index = 0; index < solved.moves.size(); ++index) {
            const rules::Move& move = solved.moves[index];
            // Plate and layer are looked up afresh for each move, because the moves before it have
            // changed which layers lie where and at what order.
            const StackPosition* from = torte::GameLookup::PlateOf(CurrentLevel(), move.plate);
            ASSERT_NE(from, nullptr);
            const StackLayer* layer = torte::GameLookup::LayerOf(*from, move.order);
            ASSERT_NE(layer, nullptr)
                << "move " << index + 1 << ": plate " << move.plate << " order " << move.order;
            TapCollider(layer->layerCollider.get(), "the layer");
            runner.Advance(0.2);
            const StackPosition* to = torte::GameLookup::PlateOf(CurrentLevel(), move.target);
            ASSERT_NE(to, nullptr);
            TapCollider(to->stackPositionCollider.get(), "the plate");
            runner.Advance(MOVE_SECONDS);
        }
    }
};

TEST_F(LevelPackTest, AfterTheLastLevelTheGameGoesOnWithLevelsOfThePackDrawnAtRandom) {
    const MainSettings settings = PackSettings();
    ASSERT_GE(settings.levelNames.size(), 40u);
    const auto last = static_cast<std::int32_t>(settings.levelNames.size());
    BootThePack(last);
    ASSERT_EQ(CurrentLevel().gameObject().name(), settings.levelNames.back());
    StartPlaying();
    PlayTheShortestWin();
    // A fatal assertion inside the helper ends only the helper, so the test has to stop here
    // itself instead of waiting for a win that cannot come.
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_TRUE(StepUntil([this] { return Shown(Screens().winCanvas); }, WIN_SCREEN_TIMEOUT));
    EXPECT_EQ(engine.preferences().GetInt(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY), last + 1);
    EXPECT_FALSE(logged.Contains("LEVEL INDEX IS BIGGER"));

    // Taken before Continue, so that NextLobby can tell the new game from the one just won.
    const engine::ObjectId wonGame = Game().id();
    ASSERT_TRUE(TapButton(MainScreens::WIN_CONTINUE_BUTTON_NAME));
    ASSERT_TRUE(NextLobby(wonGame));

    EXPECT_EQ(Levels().LevelNumber, last + 1) << "the number the player sees goes on counting";
    // The drawn index counts from 0, unlike the level number. With 40 levels the number would be
    // 41 and the index anything from 0 to 39, used directly in levelNames.
    ASSERT_GE(Levels().LevelIndex, 0);
    ASSERT_LT(Levels().LevelIndex, last);
    EXPECT_EQ(CurrentLevel().gameObject().name(),
              settings.levelNames[static_cast<std::size_t>(Levels().LevelIndex)]);
    EXPECT_EQ(logged.Count("LEVEL INDEX IS BIGGER"), 1u);
    StartPlaying();
    EXPECT_TRUE(Shown(Screens().gameplayCanvas)) << "the drawn level plays";
}

}  // namespace
}  // namespace flow_testing
