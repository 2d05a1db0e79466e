/*
 * Drives the reward popup and the developer menu with taps and stepped frames, then reads back
 * what is shown, stored and placed. Tests boot the lobby before they reach for screens, the level
 * or managers, and the developer menu has to be enabled in the settings passed to that boot. Its
 * inner buttons can be tapped only once the menu is open. Delays are checked by stepping to just
 * before their end and then to the end itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/store/PlayerData.h"
#include "flow/CameraSystem.h"
#include "flow/CurrencyManager.h"
#include "flow/NewWeaponCanvas.h"
#include "flow/ScreenTestKit.h"
#include "framework/SingletonBase.h"
#include "mechanics/LevelSceneBuilder.h"
#include "tools/EditingAidActions.h"

namespace flow_testing {
namespace {

using Kestrel::Pattern::UserInterfaceManager;

class RewardPopupTest : public ScreenTest {
  protected:
    // Gives 0 as long as no reward has been stored.
    std::int32_t StoredRewardNumber() {
        return engine.saves().GetInt(UserInterfaceManager::WEAPON_CANVAS_SHOWN_ID_KEY, 0);
    }
    // Dereferences without a check, so call it only after BootToLobby has built the screens.
    NewWeaponCanvas& Popup() { return *Screens().canvasNewWeapon->GetComponent<NewWeaponCanvas>(); }
};

TEST_F(RewardPopupTest, ARewardShowsItsGainsHalfASecondLaterOnceAndNeverAfterAHigherOne) {
    BootToLobby();
    ASSERT_FALSE(Shown(Screens().canvasNewWeapon));
    Screens().ShowNewWeaponCanvas(3);
    // Both steps below are measured from this moment, right after the request.
    const double asked = engine.time().time();

    // 0.02 seconds short of the delay the popup must still be hidden, which catches one that opens
    // early.
    StepTo(asked + UserInterfaceManager::UPGRADE_DELAY - 0.02);
    EXPECT_FALSE(Shown(Screens().canvasNewWeapon));
    StepTo(asked + UserInterfaceManager::UPGRADE_DELAY);
    ASSERT_TRUE(Shown(Screens().canvasNewWeapon));
    EXPECT_EQ(Popup().damageText->text(), "Damage + 6");
    EXPECT_EQ(Popup().speedText->text(), "Speed + 9");
    EXPECT_EQ(StoredRewardNumber(), 3);

    // Collected once it has sprung open, as a finger can.
    StepTo(engine.time().time() + 0.5);

    ASSERT_TRUE(TapButton(MainScreens::COLLECT_BUTTON_NAME));
    const double collected = engine.time().time();
    StepTo(collected + NewWeaponCanvas::HIDE_DELAY - 0.02);
    EXPECT_TRUE(Shown(Screens().canvasNewWeapon)) << "closing";
    StepTo(collected + NewWeaponCanvas::HIDE_DELAY);
    EXPECT_FALSE(Shown(Screens().canvasNewWeapon));

    // With 3 stored, 2 stands for a lower reward and 3 for the same one again. Waiting 0.1 seconds
    // past the delay gives a wrongly accepted request time to show itself.
    for (const std::int32_t notAbove : {2, 3}) {
        Screens().ShowNewWeaponCanvas(notAbove);
        StepTo(engine.time().time() + UserInterfaceManager::UPGRADE_DELAY + 0.1);
        EXPECT_FALSE(Shown(Screens().canvasNewWeapon)) << "reward " << notAbove;
        EXPECT_EQ(StoredRewardNumber(), 3);
    }
}

class DeveloperMenuTest : public ScreenTest {
  protected:
    // Both settings must be filled in before the boot that takes them; the plain boot in the next
    // test leaves the developer button out.
    void BootWithDeveloperMenu() {
        MainSettings settings = FlowSettings();
        settings.developerMenu = true;
        settings.developerActions = EditingAidActions::All();
        BootToLobby(settings);
    }

    // The values one of the player's store files holds on disk, in all its sections.
    std::size_t StoredValueCount(const char* file) {
        nlohmann::json document;
        // Reads the file, not the engine's stores, so values still only in memory are not counted.
        // A missing or broken file makes the parse throw.
        std::ifstream(engine.playerData().folder() / file) >> document;
        std::size_t count = 0;
        for (const auto& [section, values] : document.items()) {
            // Counts one level down: {"a": {"x": 1, "y": 2}, "b": 7} gives 2, because b is not an
            // object.
            count += values.is_object() ? values.size() : 0;
        }
        return count;
    }
};

TEST_F(DeveloperMenuTest, TheDeveloperButtonIsOnlyThereWhenTheGameIsStartedForDevelopers) {
    BootToLobby();
    EXPECT_FALSE(TapButton(MainScreens::CHEAT_MENU_BUTTON_NAME));
    // A button that was merely hidden or covered could also fail the tap, so the object is looked
    // up by name as well.
    EXPECT_EQ(engine.FindGameObject(MainScreens::CHEAT_MENU_BUTTON_NAME), nullptr);
}

TEST_F(DeveloperMenuTest, PlatesInACircleSpacesTheLevelsPlatesRoundTheTableWithTheirLayers) {
    BootWithDeveloperMenu();
    const std::vector<engine::Ref<StackPosition>>& plates = CurrentLevel().stackPositions;
    // Has to stop the test, because plates[0] and plates[1] are read below.
    ASSERT_GE(plates.size(), 2u);
    StackPosition& first = *plates[0];
    // Moves the plate off its place on the circle, where x is 0, so the check below cannot pass
    // unless the button moved it.
    first.transform().SetPosition({1.0f, 0.0f, 1.0f});
    ASSERT_TRUE(TapButton(MainScreens::CHEAT_MENU_BUTTON_NAME));
    ASSERT_TRUE(TapButton(EditingAidActions::PLATES_IN_CIRCLE_BUTTON_NAME));

    const float radius = LevelSceneBuilder::PLATE_CIRCLE_RADIUS;
    // The first plate sits at angle 0, where the sine is 0 and the cosine 1, hence x 0 and z equal
    // to the radius.
    EXPECT_LT(glm::distance(first.transform().position(), glm::vec3(0.0f, 0.0f, radius)), 1e-4f);
    for (const engine::Ref<StackLayer>& layer : first.GetStackLayers()) {
        // Compares x and z only, since height is not what the circle decides for a layer.
        EXPECT_LT(glm::distance(glm::vec2(layer->transform().position().x, layer->transform().position().z),
                                glm::vec2(0.0f, radius)),
                  1e-4f);
    }
    // One full turn shared among the plates: with four of them the step is a quarter turn, which
    // puts plates[1] at x equal to the radius and z 0.
    const float angle = glm::two_pi<float>() / static_cast<float>(plates.size());
    EXPECT_LT(glm::distance(plates[1]->transform().position(),
                            glm::vec3(radius * std::sin(angle), 0.0f, radius * std::cos(angle))),
              1e-4f);
}

TEST_F(DeveloperMenuTest, ThePopUpAddsCoinsChangesTheCameraAndCloses) {
    BootWithDeveloperMenu();
    EXPECT_FALSE(TapButton(MainScreens::ADD_MONEY_BUTTON_NAME)) << "closed at first";
    ASSERT_TRUE(TapButton(MainScreens::CHEAT_MENU_BUTTON_NAME));
    const std::int32_t coins = CurrencyManager::instance()->GetSoftAmount();

    ASSERT_TRUE(TapButton(MainScreens::ADD_MONEY_BUTTON_NAME));
    EXPECT_EQ(CurrencyManager::instance()->GetSoftAmount(), coins + 1000);
    engine::GameObject& mainCamera = *CameraSystem::instance()->mainCamera;
    // Remembers the state because the button is expected to flip it, whichever camera was on.
    const bool mainCameraShown = mainCamera.activeSelf();
    ASSERT_TRUE(TapButton(MainScreens::CHANGE_CAMERA_BUTTON_NAME));
    EXPECT_NE(mainCamera.activeSelf(), mainCameraShown);

    ASSERT_TRUE(TapButton(MainScreens::CLOSE_CHEAT_MENU_BUTTON_NAME));
    // The closing is looked for one frame after the tap. The reset button stands in for the whole
    // menu: not found while closed, found once open again.
    runner.StepFrame();
    EXPECT_EQ(engine.ui().FindButton(MainScreens::RESET_BUTTON_NAME), nullptr);
    EXPECT_TRUE(TapButton(MainScreens::CHEAT_MENU_BUTTON_NAME)) << "and opens again";
    EXPECT_NE(engine.ui().FindButton(MainScreens::RESET_BUTTON_NAME), nullptr);
}

TEST_F(DeveloperMenuTest, ResetWipesEveryStoredValueAndQuits) {
    // Seeded and saved before the boot, so the preference file holds a value to wipe; the coins
    // and the reward number below do the same for the save store.
    engine.preferences().SetInt(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY, 3);
    engine.preferences().Save();
    BootWithDeveloperMenu();
    CurrencyManager::instance()->AddMoney(250);
    engine.saves().SetInt(UserInterfaceManager::WEAPON_CANVAS_SHOWN_ID_KEY, 2);
    // Without something on disk first, the zero counts at the end would prove nothing.
    ASSERT_GT(StoredValueCount(engine::SaveStore::FILE_NAME), 0u);
    ASSERT_TRUE(TapButton(MainScreens::CHEAT_MENU_BUTTON_NAME));

    ASSERT_TRUE(TapButton(MainScreens::RESET_BUTTON_NAME));
    // The quit is only requested, so the test carries on and plays the shutdown steps itself.
    EXPECT_TRUE(engine.quitRequested());
    // What the application does once its runner has stopped on the quit, and what the engine's end does
    // with preferences still in memory.
    Kestrel::Pattern::SingletonBase::NotifyApplicationQuit(engine);
    engine.preferences().Save();
    // Zero after another save means the values are gone from memory too, or they would have been
    // written back. Both files must still be readable JSON to be counted.
    EXPECT_EQ(StoredValueCount(engine::PreferenceStore::FILE_NAME), 0u);
    EXPECT_EQ(StoredValueCount(engine::SaveStore::FILE_NAME), 0u);
}

}  // namespace
}  // namespace flow_testing
