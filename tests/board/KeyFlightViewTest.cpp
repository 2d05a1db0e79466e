/*
 * Checks where a freed key flies when the scene has a CameraSystem. The fixture builds a pivot
 * with a view object hanging from it and hands both to the camera system. The test then finishes a
 * cake with a move, looks at the key's parent, lets one flight leg pass and compares the key's
 * position with the view object's.
 */
#include <glm/geometric.hpp>

#include "CompletionTestKit.h"
#include "flow/CameraSystem.h"
#include "flow/GameBoardEvents.h"

namespace board_testing {
namespace {

using nlohmann::json;
using namespace level_json;

// A scene whose camera system puts the point shown to the player off the camera's own axis, so that a key
// flying there has found it through the camera system and not through the camera.
class KeyFlightViewTest : public CompletionTest {
  protected:
    KeyFlightViewTest() {
        engine::GameObject& pivot = Create("CameraPivot");
        pivot.transform().SetPosition({0.0f, 6.0f, 3.0f});
        engine::GameObject& view = Create("CameraViewObject", &pivot);
        // This is an offset from the pivot: with a pivot neither turned nor scaled, the view
        // object stands at (1.5, 8, 3.5) in the world.
        view.transform().SetLocalPosition({1.5f, 2.0f, 0.5f});
        auto& cameras = Create("CameraSystem").AddComponent<CameraSystem>();
        cameras.cameraPivot = pivot;
        cameras.cameraViewObject = view;
        cameras.mainCamera = camera->gameObject();
        Create("BoardEvents").AddComponent<GameBoardEvents>();
    }
};

TEST_F(KeyFlightViewTest, AFlyingKeyGoesToTheViewObjectAndTravelsWithThePivot) {
    const json keyedRed = {
        {"stackLayerColorType", "Red"}, {"hasKey", true}, {"keyID", 1}, {"keyColor", "Yellow"}};
    // lockID_1 equals the red layer's keyID, so this is a lock the key fits.
    const json locked = {{"stackLayerColorType", "Pink"},
                         {"stackLayerType", "Locked"},
                         {"isMainLock", true},
                         {"lockType", "TwoLayers"},
                         {"lockColor1", "Pink"},
                         {"lockColor2", "Pink"},
                         {"lockID_1", 1},
                         {"lockID_2", 0},
                         {"lockAmount", 1}};
    LoadLevel({.targets = json::array({Target(0, {"Red", "Blue"})}),
               .stackPositions =
                   json::array({PlateJson(0, Layers({"Blue"})), PlateJson(1, json::array({keyedRed})),
                                PlateJson(2, json::array({{{"stackLayerColorType", "Green"}}, locked}))})});
    // The key is fetched before the move, because the move takes its layer off plate 1 and
    // LayerAt(1, 1) would no longer find it.
    engine::GameObject& key = *LayerAt(1, 1).keyWrapper;
    const CameraSystem& cameras = *CameraSystem::instance();

    Move(1, 0);
    EXPECT_EQ(key.transform().parent(), cameras.GetCameraPivot());
    StepPast(StackLayer::KEY_FLIGHT_LEG_SECONDS);
    EXPECT_LT(
        glm::distance(key.transform().position(), cameras.GetCameraViewObject()->transform().position()),
        1e-3f);
}

}  // namespace
}  // namespace board_testing
