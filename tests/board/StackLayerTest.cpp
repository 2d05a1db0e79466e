/*
 * Drives single layers through colour changes, lowering, the can't-move sign, validation and
 * placement, and checks the fields and scene objects they leave behind. Layers and plates come
 * from the BoardTest fixture, and calls on them take effect at once or over simulated time. Where
 * a tween or timer is involved, the test advances the runner by chosen spans, so the moment of
 * each check matters as much as the value. Validation is tested from deliberately wrong starting
 * states, so that a pass proves the state was written.
 */
#include <stdexcept>

#include "BoardTestKit.h"
#include "board/AllLevels.h"
#include "board/DigitText.h"
#include "board/StackLayerProperties.h"

namespace board_testing {
namespace {

class StackLayerTest : public BoardTest {};

// An empty reference counts as not shown. activeSelf reads the object's own flag, so an object
// under an inactive parent can still count as shown.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

TEST_F(StackLayerTest, ColourChangeSetsIdentifierLabelAndTheColoursArt) {
    StackLayer& layer = Layer(ColorType::Blue);
    // One layer gets a label and the other does not, so the same colour change runs with and
    // without text to update.
    layer.layerIDText = &Create("LayerIDText", &layer.gameObject()).AddComponent<DigitText>();
    StackLayer& unlabelled = Layer(ColorType::Blue);

    layer.SetLayerColorType(ColorType::Red);
    unlabelled.SetLayerColorType(ColorType::Red);

    EXPECT_EQ(layer.GetLayerID(), 10);
    EXPECT_EQ(layer.layerIDText->text(), "10");
    EXPECT_EQ(unlabelled.GetLayerID(), 10) << "a layer without a label is coloured all the same";
    EXPECT_EQ(layer.stackLayerColorType, ColorType::Red);
    // Identifiers count from one and the settings list from zero, so identifier 10 finds its art
    // at index 9.
    const auto& red = layer.stackLayerSettings[9];
    const auto* properties = layer.gameObject().GetComponent<StackLayerProperties>();
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->stackLayerSettings, red);
    EXPECT_EQ(properties->stackLayerRenderer->material(), red->mainMaterial);
    EXPECT_EQ(properties->stackLayerIcingRenderer->material(), red->toppingMaterial);
    // Guards the material checks above: if red and blue shared one material, they would pass even
    // when the art was never switched.
    EXPECT_NE(red->mainMaterial, layer.stackLayerSettings[1]->mainMaterial);
}

// Both ways of setting the identifier have to reject the value before they write anything.
// Otherwise the layer would be left with an identifier and a colour that disagree, instead of 5
// and Green.
TEST_F(StackLayerTest, AnIdentifierOutsideTheColoursFailsAndChangesNothing) {
    StackLayer& layer = Layer(ColorType::Green);

    EXPECT_THROW(layer.SetLayerID(14), std::out_of_range);
    EXPECT_THROW(layer.UpdateLayerIDByColor(static_cast<ColorType>(13)), std::out_of_range);

    EXPECT_EQ(layer.GetLayerID(), 5);
    EXPECT_EQ(layer.stackLayerColorType, ColorType::Green);
}

TEST_F(StackLayerTest, MoveDownTwiceWithinItsTweenLowersOnce) {
    StackLayer& layer = Layer(ColorType::Pink);
    // A height of 1.05 is three layers of 0.35, and one lowering takes off 0.7, which is two
    // layers.
    layer.transform().SetPosition({1.0f, 1.05f, 2.0f});

    layer.MoveDown();
    runner.Advance(0.1);
    // This call comes 0.1 s into the first tween and must be ignored. Had it restarted the tween,
    // the layer would still be moving at 0.25 s; had it added a lowering, the layer would end
    // below 0.35.
    layer.MoveDown();
    EXPECT_TRUE(layer.isMoving);
    runner.Advance(0.15);

    EXPECT_FALSE(layer.isMoving);
    EXPECT_NEAR(layer.transform().position().y, 0.35f, 1e-5f);
    EXPECT_NEAR(layer.transform().position().x, 1.0f, 1e-5f);

    // The guard lasts no longer than the tween. From 0.35 this call goes down another 0.7 to
    // -0.35, so lowering does not stop at height zero.
    layer.MoveDown();
    runner.Advance(0.25);
    EXPECT_NEAR(layer.transform().position().y, -0.35f, 1e-5f) << "a later call lowers again";
}

TEST_F(StackLayerTest, CantMoveSignGoesOneSecondAfterTheFirstShowingAndItsHolderStays) {
    StackLayer& layer = Layer(ColorType::White);
    EXPECT_FALSE(Shown(layer.lockedObjectWrapper));

    layer.ShowCantMoveVisuals();
    runner.Advance(0.5);
    // A second showing at 0.5 s must not restart the timer. The next advance reaches 1.01 s, just
    // past the first showing's second; a restarted timer would keep the sign up until 1.5 s.
    layer.ShowCantMoveVisuals();
    EXPECT_TRUE(Shown(layer.lockedObject));
    runner.Advance(0.51);

    EXPECT_FALSE(Shown(layer.lockedObject));
    EXPECT_TRUE(Shown(layer.lockedObjectWrapper));
    EXPECT_TRUE(Shown(layer.lockedObjectOutline));

    // The timer hides just the sign. The holder stays up until this explicit call, which is how a
    // blocked layer can keep its outline after the sign has gone.
    layer.DisableLockedOutline();
    EXPECT_FALSE(Shown(layer.lockedObjectWrapper));
}

TEST_F(StackLayerTest, OutlineAndColliderSwitch) {
    StackLayer& layer = Layer(ColorType::Yellow);
    EXPECT_FALSE(layer.layerCollider->enabled()) << "layers are made with their collider off";

    layer.EnableCollider();
    layer.ChangeCakeOutlineStatus(true);
    EXPECT_TRUE(layer.layerCollider->enabled());
    EXPECT_TRUE(Shown(layer.stackLayerOutline));

    layer.DisableCollider();
    layer.ChangeCakeOutlineStatus(false);
    EXPECT_FALSE(layer.layerCollider->enabled());
    EXPECT_FALSE(Shown(layer.stackLayerOutline));
}

// One row of the validation table: type, hasKey and upgrade are the inputs, and the three shown
// flags are the visibility expected after Validate.
struct KindCase {
    const char* name;
    StackLayerType type;
    bool hasKey;
    StackLayerUpgrade upgrade;
    bool beesShown;
    bool keyShown;
    bool candiesShown;
};

class StackLayerValidateTest : public StackLayerTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(StackLayerValidateTest, KindObjectsFollowTheKind) {
    const KindCase& kind = GetParam();
    StackLayer& layer = Layer(ColorType::Brown, kind.type);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& holder = Create("BeeHolder", &layer.gameObject());
        // Each object starts in the opposite of its expected state, here and for the key and
        // candies below, so a Validate that leaves one untouched fails the case.
        holder.SetActive(!kind.beesShown);
        layer.beeWrappers.emplace_back(holder);
    }
    layer.keyWrapper->SetActive(!kind.keyShown);
    layer.stackLayerCandies->SetActive(!kind.candiesShown);
    layer.hasKey = kind.hasKey;
    // The key gets a colour other than the layer's brown, so the material check can tell which of
    // the two colours was used.
    layer.keyColor = ColorType::Purple;
    layer.stackLayerUpgrade = kind.upgrade;
    // Clears the identifier set when the layer was made, so the 4 expected below has to come from
    // Validate working it out from Brown again.
    layer.layerID = 0;

    layer.Validate();

    for (const auto& holder : layer.beeWrappers) {
        EXPECT_EQ(Shown(holder), kind.beesShown);
    }
    EXPECT_EQ(Shown(layer.keyWrapper), kind.keyShown);
    EXPECT_EQ(Shown(layer.stackLayerCandies), kind.candiesShown);
    EXPECT_EQ(layer.GetLayerID(), 4) << "the identifier follows the colour";
    if (kind.hasKey) {
        // Index 8 belongs to the key's own purple; the layer's brown, identifier 4, would lead to
        // index 3.
        EXPECT_EQ(layer.keyMeshRenderer->material(), layer.stackLayerSettings[8]->keyMaterial);
    }
}

// BeesWithKey fixes the precedence: a key hides the bee holders even though the type is Bees.
// LockedWithKey shows that candies follow the upgrade alone, whatever the type or key.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StackLayerValidateTest,
    ::testing::Values(
        KindCase{"Plain", StackLayerType::Default, false, StackLayerUpgrade::Default, false, false, false},
        KindCase{"Candy", StackLayerType::Default, false, StackLayerUpgrade::Candies, false, false, true},
        KindCase{"Bees", StackLayerType::Bees, false, StackLayerUpgrade::Default, true, false, false},
        KindCase{"BeesWithKey", StackLayerType::Bees, true, StackLayerUpgrade::Default, false, true, false},
        KindCase{"LockedWithKey", StackLayerType::Locked, true, StackLayerUpgrade::Candies, false, true,
                 true}),
    [](const ::testing::TestParamInfo<KindCase>& param) { return std::string(param.param.name); });

TEST_F(StackLayerTest, LockGroupsAreTheOtherLayersOfTheSameLockKindOnThePlate) {
    StackPosition& plate = Plate();
    StackLayer& lockedLow = Layer(ColorType::Red, StackLayerType::Locked);
    StackLayer& plain = Layer(ColorType::Blue);
    StackLayer& lockedMiddle = Layer(ColorType::Red, StackLayerType::Locked);
    StackLayer& doubleLow = Layer(ColorType::Pink, StackLayerType::DoubleLocked);
    StackLayer& doubleHigh = Layer(ColorType::Pink, StackLayerType::DoubleLocked);
    StackLayer& lockedTop = Layer(ColorType::Green, StackLayerType::Locked);
    StackLayer* stack[] = {&lockedLow, &plain, &lockedMiddle, &doubleLow, &doubleHigh, &lockedTop};
    for (StackLayer* layer : stack) {
        plate.AddToStackEditor(*layer);
    }
    StackLayer& offPlate = Layer(ColorType::Red, StackLayerType::Locked);
    // Seeds a stale connection, so the final check fails unless Validate clears the old group of a
    // layer that has no plate.
    offPlate.lockConnectedLayers.emplace_back(lockedLow);
    // Validation waits until the whole stack is placed, because a group is drawn from the layers
    // on the plate, and one validated earlier could miss those added above it.
    for (StackLayer* layer : stack) {
        layer->Validate();
    }
    offPlate.Validate();

    using Group = std::vector<engine::Ref<StackLayer>>;
    // A group leaves out the layer itself and runs from bottom to top. Colour plays no part: the
    // green top layer joins the two red ones, while the double-locked pair forms a group of its
    // own.
    EXPECT_EQ(lockedLow.GetConnectedLayers(), (Group{lockedMiddle, lockedTop}));
    EXPECT_EQ(lockedMiddle.GetConnectedLayers(), (Group{lockedLow, lockedTop}));
    EXPECT_EQ(lockedTop.GetConnectedLayers(), (Group{lockedLow, lockedMiddle}));
    EXPECT_EQ(doubleLow.GetConnectedLayers(), (Group{doubleHigh}));
    EXPECT_EQ(doubleHigh.GetConnectedLayers(), (Group{doubleLow}));
    EXPECT_TRUE(plain.GetConnectedLayers().empty());
    EXPECT_TRUE(offPlate.GetConnectedLayers().empty()) << "a layer on no plate has no group";
}

TEST_F(StackLayerTest, AuthoringPlacementStacksFromThePlatesOwnHeight) {
    StackPosition& plate = Plate({2.0f, 0.5f, -1.0f});
    StackLayer& bottom = Layer(ColorType::Orange);
    StackLayer& top = Layer(ColorType::Violet);

    plate.AddToStackEditor(bottom);
    plate.AddToStackEditor(top);

    EXPECT_EQ(plate.GetStackLayerAmount(), 2);
    EXPECT_EQ(bottom.GetStackOrder(), 1);
    EXPECT_EQ(top.GetStackOrder(), 2);
    EXPECT_EQ(top.GetStackPosition(), &plate);
    EXPECT_NEAR(bottom.transform().position().y, 0.5f, 1e-6f);
    EXPECT_NEAR(top.transform().position().y, 0.85f, 1e-6f);
    EXPECT_NEAR(top.transform().position().x, 2.0f, 1e-6f);
    EXPECT_NEAR(top.transform().position().z, -1.0f, 1e-6f);
}

TEST_F(StackLayerTest, AllLevelsHidesItsObjectWhenPlayStarts) {
    engine::GameObject& holder = Create("AllLevels");
    holder.AddComponent<AllLevels>();
    // Adding the component must not hide the object by itself; that happens in the first frame
    // stepped.
    EXPECT_TRUE(holder.activeSelf());

    runner.StepFrame();

    EXPECT_FALSE(holder.activeSelf());
}

}  // namespace
}  // namespace board_testing
