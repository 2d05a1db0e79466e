#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <glm/geometric.hpp>

#include "board/ClickChecker.h"
#include "board/LevelBoardState.h"
#include "board/LevelDescriptionFile.h"
#include "board/LiveBoardState.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/animation/Animator.h"
#include "engine/core/Camera.h"
#include "engine/store/SaveStore.h"
#include "flow/CameraSystem.h"
#include "flow/CurrencyManager.h"
#include "flow/HintButton.h"
#include "flow/HintButtonBuilder.h"
#include "flow/ScreenTestKit.h"
#include "rules/MoveRules.h"
#include "rules/Solver.h"
#include "tutorial/FingerAnimations.h"
#include "tutorial/UIMaskController.h"

namespace flow_testing {
namespace {

const std::filesystem::path HINT_LEVELS = std::filesystem::path(TORTE_TEST_DATA_DIR) / "hint";

// The hint through the booted game: the button tapped on the in-play screen, the board read from the plates,
// the answer checked against the rules core's solver.
class HintTest : public ScreenTest {
  protected:
    // Boots on the level of that name in tests/data/hint with the player holding `coins`, and starts it.
    void PlayWithCoins(const std::string& level, std::int32_t coins) {
        engine.saves().SetInt(CurrencyManager::SOFT_AMOUNT_KEY, coins);
        MainSettings settings = FlowSettings();
        settings.levelNames = {level};
        settings.hint.waitForSearch = true;
        auto gameplay = std::make_shared<const GameplaySettingsSO>();
        GameScenes::Register(engine, std::make_shared<const MainSettings>(std::move(settings)), gameplay,
                             GameScenes::LevelFolder(HINT_LEVELS, gameplay));
        GameScenes::Boot(engine);
        ASSERT_TRUE(StepUntil([this] { return LobbyIsUp(); }, BOOT_TIMEOUT)) << "the lobby never came up";
        StartPlaying();
        LetTheBoardBeFramed();
    }

    HintButton& Hint() { return *engine.FindObjectOfType<HintButton>(); }

    // The layer a tap on stack order `order` of the plate finds.
    StackLayer* LayerAt(std::int32_t plate, std::int32_t order) {
        for (const engine::Ref<StackLayer>& layer :
             CurrentLevel().stackPositions[static_cast<std::size_t>(plate)]->GetStackLayers()) {
            if (layer->currentStackOrder == order) {
                return layer.get();
            }
        }
        return nullptr;
    }
    std::int32_t Coins() { return CurrencyManager::instance()->GetSoftAmount(); }

    // Taps the hint button and gives the search the frame it is waited in.
    void AskForHint() {
        ASSERT_TRUE(TapButton(HintButtonBuilder::BUTTON_NAME));
        runner.StepFrame();
        runner.StepFrame();
    }

    void TapCollider(const engine::Collider* collider) {
        ASSERT_NE(collider, nullptr);
        const std::optional<glm::vec2> point = tapper.PointOn(*collider);
        ASSERT_TRUE(point) << "cannot be tapped";
        tapper.Tap(*point);
    }

    // Plays a move with a finger, as a player does, and waits for the board to come to rest.
    void PlayMove(const rules::Move& move) {
        StackLayer* layer = LayerAt(move.plate, move.order);
        ASSERT_NE(layer, nullptr);
        TapCollider(layer->layerCollider.get());
        StepTo(engine.time().unscaledTime() + 0.3);
        TapCollider(CurrentLevel()
                        .stackPositions[static_cast<std::size_t>(move.target)]
                        ->stackPositionCollider.get());
        ASSERT_TRUE(StepUntil([this] { return LiveBoardState(CurrentLevel()).has_value(); }, 5.0));
    }

    std::size_t HintsRecorded() const {
        const std::vector<nlohmann::json> records = AnalyticsRecords();
        return static_cast<std::size_t>(
            std::count_if(records.begin(), records.end(), [](const nlohmann::json& r) {
                return r.value("service", "") == "eventAnalytics" && r.value("event", "") == "Hint_Shown";
            }));
    }

    // The shown hint's move starts a fewest-moves win from `board`: after it, the solver needs one move
    // fewer than from `board` itself.
    static void ExpectFirstMoveOfAFewestMovesWin(const rules::BoardState& board, const rules::Move& move) {
        const rules::SolveResult best = rules::Solve(board);
        ASSERT_TRUE(best.solvable);
        const rules::ApplyResult after = rules::Apply(board, move);
        ASSERT_TRUE(after.Applied());
        if (after.state.won) {
            EXPECT_EQ(best.moves.size(), 1u);
            return;
        }
        const rules::SolveResult rest = rules::Solve(after.state);
        ASSERT_TRUE(rest.solvable);
        EXPECT_EQ(rest.moves.size() + 1, best.moves.size());
    }
};

class HintBoardsTest : public HintTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(HintBoardsTest, TheHintIsTheFirstMoveOfAFewestMovesWinAtTheStartAndAfterAMove) {
    PlayWithCoins(GetParam(), 250);
    const rules::BoardState start =
        BoardStateOf(ReadLevelDescriptionFile(HINT_LEVELS / (GetParam() + ".json")));
    AskForHint();
    ASSERT_TRUE(Hint().shownHint()) << Hint().message();
    ExpectFirstMoveOfAFewestMovesWin(start, *Hint().shownHint());
    EXPECT_EQ(Coins(), 150);

    // A move that is not the hint's, and the hint from the board it leaves.
    const std::vector<rules::Move> moves = rules::LegalMoves(start);
    const auto other = std::find_if(moves.begin(), moves.end(),
                                    [this](const rules::Move& move) { return move != *Hint().shownHint(); });
    ASSERT_NE(other, moves.end());
    PlayMove(*other);
    ASSERT_FALSE(Hint().shownHint()) << "a move the hint did not show ends it";
    const std::optional<rules::BoardState> board = LiveBoardState(CurrentLevel());
    ASSERT_TRUE(board);
    ASSERT_TRUE(rules::SameBoard(*board, rules::Apply(start, *other).state));
    if (!rules::Solve(*board).solvable) {
        return;
    }
    AskForHint();
    ASSERT_TRUE(Hint().shownHint()) << Hint().message();
    ExpectFirstMoveOfAFewestMovesWin(*board, *Hint().shownHint());
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(HintsRecorded(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Levels, HintBoardsTest,
                         ::testing::Values("Hint02", "Hint04", "Hint05", "Hint06", "HintLocks"));

TEST_F(HintTest, TheFingerFollowsTheLiftToThePlateAndTheHintCostsItsPriceOnce) {
    PlayWithCoins("Hint06", 250);
    AskForHint();
    ASSERT_TRUE(Hint().shownHint());
    const rules::Move move = *Hint().shownHint();
    StepTo(engine.time().unscaledTime() + 0.2);
    ASSERT_TRUE(Hint().pointedAt());
    // The tutorials' finger, tapping over the layer as the camera shows it, and staying on it as the table
    // turns.
    EXPECT_EQ(Hint().fingerAnimator->GetCurrentStateName(), FingerAnimations::TAP_STATE);
    CameraSystem::instance()->GetCameraPivot()->Rotate({0.0f, 1.0f, 0.0f}, 35.0f);
    runner.StepFrame();
    runner.StepFrame();
    {
        const engine::Camera& camera = *engine::Camera::main();
        const glm::vec2 canvas = Hint().finger->mCanvas->size();
        const glm::vec2 screen(camera.WorldToScreenPoint(*Hint().pointedAt()));
        const glm::vec2 expected =
            screen * canvas / glm::vec2(camera.pixelWidth(), camera.pixelHeight()) - 0.5f * canvas;
        const glm::vec2 shown = engine::RectTransform::Of(Hint().finger->gameObject()).anchoredPosition();
        EXPECT_LT(glm::distance(shown, expected), 0.5f) << shown.x << ", " << shown.y;
    }
    // Asking again while it shows neither charges nor changes it.
    ASSERT_TRUE(TapButton(HintButtonBuilder::BUTTON_NAME));
    runner.StepFrame();
    EXPECT_EQ(Hint().shownHint(), move);
    EXPECT_EQ(Coins(), 150);

    TapCollider(LayerAt(move.plate, move.order)->layerCollider.get());
    StepTo(engine.time().unscaledTime() + 0.3);
    const StackPosition& target = *CurrentLevel().stackPositions[static_cast<std::size_t>(move.target)];
    ASSERT_TRUE(Hint().pointedAt());
    EXPECT_NEAR(Hint().pointedAt()->x, target.transform().position().x, 1e-4);
    EXPECT_NEAR(Hint().pointedAt()->z, target.transform().position().z, 1e-4);

    TapCollider(target.stackPositionCollider.get());
    runner.StepFrame();
    EXPECT_FALSE(Hint().shownHint());
    EXPECT_FALSE(Hint().pointedAt());
    EXPECT_EQ(CurrentLevel().currentSteps, 1);
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(HintsRecorded(), 1u);
}

// With a layer up when the hint is asked for: the hint's own layer makes the finger start at the plate;
// another goes back down, so that the finger's tap lifts the hint's layer instead of dropping on its plate.
class HintWithALayerUpTest : public HintTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HintWithALayerUpTest, TheHintsLayerIsTheFirstTapAndAnotherGoesBackDown) {
    const bool liftTheHintsLayer = GetParam();
    {
        PlayWithCoins("Hint06", 250);
        // The search is deterministic: the rules core's answer on the same board is the hint to come.
        const std::optional<rules::BoardState> board = LiveBoardState(CurrentLevel());
        ASSERT_TRUE(board);
        const rules::Move hinted = rules::Solve(*board).moves.at(0);
        const std::vector<engine::Ref<StackPosition>>& plates = CurrentLevel().stackPositions;
        StackLayer* lifted = nullptr;
        if (liftTheHintsLayer) {
            lifted = LayerAt(hinted.plate, hinted.order);
        } else {
            for (std::size_t p = 0; p < plates.size() && lifted == nullptr; ++p) {
                if (static_cast<std::int32_t>(p) != hinted.plate && !plates[p]->GetStackLayers().empty()) {
                    lifted = plates[p]->GetStackLayers().back().get();
                }
            }
        }
        ASSERT_NE(lifted, nullptr);
        TapCollider(lifted->layerCollider.get());
        StepTo(engine.time().unscaledTime() + 0.3);
        ASSERT_EQ(Game().clickChecker->currentObject.get(), &lifted->gameObject());

        AskForHint();
        ASSERT_EQ(Hint().shownHint(), hinted);
        StepTo(engine.time().unscaledTime() + 0.3);
        ASSERT_TRUE(Hint().pointedAt());
        if (liftTheHintsLayer) {
            EXPECT_EQ(Game().clickChecker->currentObject.get(), &lifted->gameObject());
            const glm::vec3 plate = plates[static_cast<std::size_t>(hinted.target)]->transform().position();
            EXPECT_NEAR(Hint().pointedAt()->x, plate.x, 1e-4);
            EXPECT_NEAR(Hint().pointedAt()->z, plate.z, 1e-4);
        } else {
            EXPECT_EQ(Game().clickChecker->currentObject.get(), nullptr);
            const glm::vec3 layer = LayerAt(hinted.plate, hinted.order)->transform().position();
            EXPECT_NEAR(Hint().pointedAt()->x, layer.x, 1e-4);
            EXPECT_NEAR(Hint().pointedAt()->z, layer.z, 1e-4);
        }
        EXPECT_EQ(Coins(), 150);
    }
}

INSTANTIATE_TEST_SUITE_P(Lifts, HintWithALayerUpTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "TheHintsLayer" : "AnotherLayer";
                         });

TEST_F(HintTest, WithoutEnoughCoinsTheButtonSaysWhatItCostsAndShowsNothing) {
    PlayWithCoins("Hint06", 99);
    AskForHint();
    EXPECT_FALSE(Hint().shownHint());
    EXPECT_EQ(Hint().message(), HintButton::CostMessage(100));
    EXPECT_EQ(Coins(), 99);
    EXPECT_EQ(HintsRecorded(), 0u);
}

TEST_F(HintTest, NoHintDuringATutorial) {
    PlayWithCoins("Hint06", 250);
    Game().clickChecker->SetTutorialStatus(true);
    AskForHint();
    EXPECT_FALSE(Hint().shownHint());
    EXPECT_EQ(Hint().message(), HintButton::TUTORIAL_MESSAGE);
    EXPECT_EQ(Coins(), 250);
}

TEST_F(HintTest, ABoardTheMovesLeftCannotWinGetsNoHintAndCostsNothing) {
    PlayWithCoins("Hint04", 250);
    // Pink to the empty plate and back, twice: two moves are left and the win needs three.
    for (int i = 0; i < 2; ++i) {
        PlayMove({.plate = 0, .order = 2, .target = 2});
        PlayMove({.plate = 2, .order = 1, .target = 0});
    }
    AskForHint();
    EXPECT_FALSE(Hint().shownHint());
    EXPECT_EQ(Hint().message(), HintButton::NO_WIN_MESSAGE);
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(HintsRecorded(), 0u);
}

}  // namespace
}  // namespace flow_testing
