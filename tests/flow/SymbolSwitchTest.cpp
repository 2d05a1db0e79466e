/*
 * Checks that the layer symbols follow their switch on the board, on the order cards, in the
 * settings and in the save store. The fixture counts the layers that show the symbol of their own
 * colour against the layers there are, and the tests compare the two numbers. The cases cover a
 * fresh player who switches the symbols on and off, a layer created by a merge during play, and a
 * second run on a folder where an earlier run switched them on. Cards appear only some time after
 * boot, so they must be waited for before their counts say anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/LayerSymbolSwitch.h"
#include "board/LayerSymbolView.h"
#include "engine/core/Engine.h"
#include "engine/core/UiImage.h"
#include "engine/store/PlayerDataFolder.h"
#include "flow/PreviousRun.h"
#include "flow/SettingsTestKit.h"
#include "mechanics/LayerSymbolPictures.h"
#include "mechanics/OrdersCanvas.h"
#include "mechanics/OrdersView.h"

namespace flow_testing {
namespace {

// How many of the board's layers, and of the layers an orders panel's cards show, wear their colour's
// symbol, out of how many there are.
struct SymbolCount {
    std::size_t wearing = 0;
    std::size_t of = 0;
};

// Both counters compare with the picture expected for the colour, so a layer showing another
// colour's symbol counts as not wearing one.
class SymbolSwitchTest : public SettingsTest {
  protected:
    // Goes through each plate of the current level and looks up the expected mesh by the layer's
    // colour, used as an index into its view's looks. Ten layers with seven correct symbols would
    // give wearing 7 and of 10.
    SymbolCount BoardSymbols() {
        SymbolCount count;
        for (const engine::Ref<StackPosition>& plate : CurrentLevel().stackPositions) {
            for (const engine::Ref<StackLayer>& layer : plate->GetStackLayers()) {
                const LayerSymbolView& look = *layer->gameObject().GetComponent<LayerSymbolView>();
                const LayerSymbolLook& wanted =
                    look.looks()->at(static_cast<std::size_t>(layer->stackLayerColorType));
                count.wearing += look.SymbolShown() && look.symbolRenderer()->mesh() == wanted.mesh ? 1 : 0;
                ++count.of;
            }
        }
        return count;
    }

    // The layers the panel's cards show, each with its colour's symbol in its ink or without one.
    SymbolCount CardSymbols(const engine::Ref<engine::GameObject>& panel) {
        // Cards and level targets are matched by position: card 0 shows target 0, and its k-th
        // symbol image belongs to the k-th colour of that target.
        SymbolCount count;
        const OrdersView& view = *panel->GetComponent<OrdersCanvas>()->ordersView;
        const std::vector<LevelTarget>& targets = CurrentLevel().levelTargets;
        // Until there is a group for each target the result stays 0 of 0. With two targets and one
        // group, for example, nothing is counted, which callers can read as not ready yet.
        if (view.currentOrderGroups.size() < targets.size()) {
            return count;
        }
        for (std::size_t card = 0; card < targets.size(); ++card) {
            const OrderGroup& group = view.currentOrderGroups.at(card);
            for (std::size_t k = 0; k < targets[card].stackLayerColorType.size(); ++k) {
                const engine::UiImage& symbol = *group.cakeLayerSymbols.at(k);
                // The colour's enum value is the index into the pictures; at() throws if a colour
                // has no picture.
                const LayerSymbolPicture& wanted = LayerSymbolPictures::All().at(
                    static_cast<std::size_t>(targets[card].stackLayerColorType[k]));
                // The image must be visible through all its parents, hold the right picture and be
                // tinted with that picture's ink. Failing one of these leaves the layer in the
                // total only.
                count.wearing += symbol.gameObject().activeInHierarchy() &&
                                         symbol.sprite().image == wanted.sprite.image &&
                                         symbol.color() == wanted.ink
                                     ? 1
                                     : 0;
                ++count.of;
            }
        }
        return count;
    }

    // Once the lobby's customer has come up to show the orders.
    void WaitForTheLobbyOrders() {
        ASSERT_TRUE(StepUntil(
            [this] {
                // Being shown is not enough, since the panel can be up before its cards are
                // filled. A total above 0 means that there are layers to judge.
                return Shown(Screens().canvasOrdersLobby) && CardSymbols(Screens().canvasOrdersLobby).of > 0;
            },
            10.0));
    }
};

TEST_F(SymbolSwitchTest, AFreshPlayerSeesPlainLayersAndTheSwitchShowsAndHidesTheSymbolsAtOnce) {
    BootToLobby();
    WaitForTheLobbyOrders();
    EXPECT_FALSE(LayerSymbolSwitch::Shown());
    EXPECT_EQ(BoardSymbols().wearing, 0u);
    EXPECT_EQ(CardSymbols(Screens().canvasOrdersLobby).wearing, 0u);
    OpenSettings();
    EXPECT_FALSE(Popup().symbolsStatus);
    EXPECT_TRUE(MarkerShown(Popup().symbolsOffImage));
    EXPECT_FALSE(HasStored(SettingsKeys::LAYER_SYMBOLS_STATUS)) << "opening the settings writes nothing";

    ASSERT_TRUE(TapButton(Names::SYMBOLS_BUTTON_NAME));
    EXPECT_TRUE(LayerSymbolSwitch::Shown());
    EXPECT_FALSE(MarkerShown(Popup().symbolsOffImage));
    // The fallback is the opposite of the expected value here and in the check after the second
    // tap, so a key that was never written fails both.
    EXPECT_TRUE(engine.saves().GetBool(SettingsKeys::LAYER_SYMBOLS_STATUS, false));
    const SymbolCount board = BoardSymbols();
    // Equal numbers mean that no layer was left without its symbol, however many the level has.
    EXPECT_EQ(board.wearing, board.of);
    const SymbolCount cards = CardSymbols(Screens().canvasOrdersLobby);
    EXPECT_EQ(cards.wearing, cards.of);

    ASSERT_TRUE(TapButton(Names::SYMBOLS_BUTTON_NAME));
    EXPECT_FALSE(engine.saves().GetBool(SettingsKeys::LAYER_SYMBOLS_STATUS, true));
    EXPECT_EQ(BoardSymbols().wearing, 0u);
    EXPECT_EQ(CardSymbols(Screens().canvasOrdersLobby).wearing, 0u);
}

TEST_F(SymbolSwitchTest, ACandyLayerMadeInPlayWearsItsColoursSymbol) {
    // Stored before the boot, so the game comes up with the symbols already on and no tap in the
    // settings is needed.
    engine.saves().SetBool(SettingsKeys::LAYER_SYMBOLS_STATUS, true);
    MainSettings settings = FlowSettings();
    settings.levelNames = {"FlowMergeLevel"};
    BootToLobby(settings);
    TapStartButton();
    runner.Advance(3.0);
    MoveTopLayer(1, 0);
    // The flight, the landing and the whole merge.
    runner.Advance(3.0);
    const auto& merged = CurrentLevel().stackPositions.front()->GetStackLayers();
    // One candy layer must be all that is left on the first plate, or the count below would not be
    // about a layer made by the merge.
    ASSERT_EQ(merged.size(), 1u);
    ASSERT_EQ(merged.front()->GetStackLayerUpgrade(), StackLayerUpgrade::Candies);
    const SymbolCount board = BoardSymbols();
    EXPECT_EQ(board.wearing, board.of);
}

// A first run on the player's folder switches the symbols on in the settings and quits.
class SymbolSwitchRelaunchTest : public PreviousRun, public SymbolSwitchTest {
  protected:
    // Base classes are constructed in the order they are listed, so PreviousRun has done its taps
    // before this run's fixture is built. The body then opens the same player's folder for the new
    // engine, which has to happen before the boot.
    SymbolSwitchRelaunchTest()
        : PreviousRun(
              {SettingsScreensBuilder::SETTINGS_BUTTON_NAME, SettingsScreensBuilder::SYMBOLS_BUTTON_NAME},
              SettingsKeys::LAYER_SYMBOLS_STATUS) {
        engine.OpenPlayerData(engine::PlayerDataFolder::At(profile.path()));
    }
};

TEST_F(SymbolSwitchRelaunchTest, HoldFromTheFirstFrameOfTheNextRunOnTheBoardTheCardsAndInTheSettings) {
    BootToLobby();
    EXPECT_TRUE(LayerSymbolSwitch::Shown()) << "before the settings are ever opened";
    // Counted before the pop-up is opened, so the stored switch must have reached the board
    // without help from the settings canvas.
    const SymbolCount lobbyBoard = BoardSymbols();
    EXPECT_EQ(lobbyBoard.wearing, lobbyBoard.of);
    OpenSettings();
    EXPECT_TRUE(Popup().symbolsStatus);
    EXPECT_FALSE(MarkerShown(Popup().symbolsOffImage));
    ASSERT_TRUE(TapButton(Names::CLOSE_BUTTON_NAME));
    runner.Advance(0.5);

    TapStartButton();
    runner.Advance(3.0);
    // This is the in-play orders panel, a different object from the lobby's.
    const SymbolCount cards = CardSymbols(Screens().canvasOrders);
    // An empty panel would give 0 of 0 and pass the equality below, so a total above 0 is required
    // first.
    EXPECT_GT(cards.of, 0u);
    EXPECT_EQ(cards.wearing, cards.of);
}

}  // namespace
}  // namespace flow_testing
