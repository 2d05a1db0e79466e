/*
 * Checks the lobby from the choice of a customer to the order it brings. The pick tests build the
 * characters by hand and start a bare lobby controller; the others run the whole game, where the
 * chosen customer walks along a spline, waves on arrival and has the level's order shown. The
 * order needs both the arrival and a loaded level, whichever comes first, and stays away once play
 * has started. The controller reacts to the arrival a frame after the spline ends, so tests step
 * until Arrived and then let time go on.
 */
#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/base/Random.h"
#include "engine/core/Camera.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "flow/CustomerArt.h"
#include "flow/CustomerArtClips.h"
#include "flow/FlowTestKit.h"
#include "flow/LobbyBuilder.h"
#include "flow/LobbyController.h"
#include "mechanics/CustomerFaceAnimations.h"
#include "mechanics/OrderAnimations.h"
#include "mechanics/OrdersCanvas.h"
#include "mechanics/OrdersView.h"

namespace flow_testing {
namespace {

// The three customers as the lobby has them, and a lobby controller that has not started yet.
class CustomerPickTest : public engine::testing::EngineTest {
  protected:
    // The characters are kept in the order of CustomerArt::ALL, and the seed test relies on that
    // order to turn a drawn index into a customer.
    CustomerPickTest() {
        engine::GameObject& walker = Create("Walker");
        for (const CustomerArt::Customer customer : CustomerArt::ALL) {
            characters.push_back(&CustomerArt::Build(engine, walker, customer));
        }
    }

    // The characters are handed over before the frame runs, because the controller makes its pick
    // when it starts. Each call adds another controller over the same characters, so what an
    // earlier pick showed or hid is the state the next one begins with.
    LobbyController& StartLobby() {
        auto& lobby = Create("Lobby").AddComponent<LobbyController>();
        for (engine::GameObject* character : characters) {
            lobby.allCharacters.emplace_back(*character);
        }
        runner.StepFrame();
        return lobby;
    }

    std::vector<engine::GameObject*> Shown() const {
        std::vector<engine::GameObject*> shown;
        for (engine::GameObject* character : characters) {
            if (character->activeSelf()) {
                shown.push_back(character);
            }
        }
        return shown;
    }

    std::vector<engine::GameObject*> characters;
};

TEST_F(CustomerPickTest, ExactlyOneCustomerShowsWhateverTheSceneHadWithItsOwnAnimatorAndFace) {
    // Both beginnings matter: with all customers active the pick has to hide the others, and with
    // none active it has to show the chosen one.
    for (const bool activeBefore : {true, false}) {
        for (engine::GameObject* character : characters) {
            character->SetActive(activeBefore);
        }
        const LobbyController& lobby = StartLobby();

        const std::vector<engine::GameObject*> shown = Shown();
        ASSERT_EQ(shown.size(), 1u) << "all active before: " << activeBefore;
        EXPECT_EQ(lobby.activeCharacter.get(), shown.front());
        EXPECT_EQ(lobby.activeCharacterAnimator.get(), shown.front()->GetComponent<engine::Animator>());
        EXPECT_EQ(lobby.customerFaceAnimations.get(), shown.front()->GetComponent<CustomerFaceAnimations>());
    }
}

TEST_F(CustomerPickTest, ThePickFollowsTheGamesSeededRandomGenerator) {
    std::set<std::string> picked;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        // Seeding comes before the controller starts, so that its pick is the first number drawn
        // from the fresh sequence.
        engine.random().Seed(seed);
        const LobbyController& lobby = StartLobby();
        // A separate generator with the same seed repeats that first draw. The upper bound is
        // exclusive, so three characters give an index of 0, 1 or 2. A controller that drew
        // another number before its pick would no longer match.
        const int expected = engine::Random(seed).Range(0, static_cast<int>(characters.size()));
        EXPECT_EQ(lobby.activeCharacter.get(), characters[static_cast<std::size_t>(expected)])
            << "seed " << seed;
        picked.insert(lobby.activeCharacter->name());
    }
    // Guards against a pick that agrees with the generator but lands on the same customer for all
    // eight seeds.
    EXPECT_GE(picked.size(), 2u) << "different seeds show different customers";
}

TEST_F(CustomerPickTest, EveryCustomerHasAFaceThatVisiblyBeamsWhenHappy) {
    for (engine::GameObject* character : characters) {
        auto* face = character->GetComponent<CustomerFaceAnimations>();
        ASSERT_NE(face, nullptr) << character->name();
        ASSERT_TRUE(face->faceMeshRenderer) << character->name();
        EXPECT_EQ(face->faceMeshRenderer->material(), face->normalMaterial);
        EXPECT_NE(face->faceMeshRenderer->gameObject().id(),
                  character->GetComponentInChildren<engine::MeshRenderer>()->gameObject().id())
            << "the face is a renderer of its own, so that its picture can change alone";
        const engine::Image& normal = *face->normalMaterial->texture();
        const engine::Image& happy = *face->happyMaterial->texture();
        int differing = 0;
        // Compares the two faces pixel by pixel at the same coordinates, which needs pictures of
        // the same size.
        for (int y = 0; y < normal.height(); ++y) {
            for (int x = 0; x < normal.width(); ++x) {
                differing += normal.At(x, y) == happy.At(x, y) ? 0 : 1;
            }
        }
        // More than a fiftieth of the pixels must differ: for a picture of 100 by 100 that is over
        // 200 of the 10,000, so a few stray pixels do not pass for a smile.
        EXPECT_GT(differing, normal.width() * normal.height() / 50) << character->name();

        face->MakeHappyFace();
        EXPECT_EQ(face->faceMeshRenderer->material(), face->happyMaterial);
        face->MakeNormalFace();
        EXPECT_EQ(face->faceMeshRenderer->material(), face->normalMaterial);
    }
}

class LobbyGameTest : public GameTest {
  protected:
    LobbyController& Lobby() { return *Game().lobbyController; }
    engine::Animator& Customer() { return *Lobby().activeCharacterAnimator; }
    // Despite its name, percent runs from 0 to 1, so 1 is the end of the walk and 0.5 is half way.
    bool Arrived() { return Lobby().splineFollower->percent() >= 1.0f; }
    const OrdersView& LobbyOrders() {
        return *Screens().canvasOrdersLobby->GetComponent<OrdersCanvas>()->ordersView;
    }
};

TEST_F(LobbyGameTest, TheCustomerWalksToTheCounterWithinTheLobbysFirstSecondsAndWaves) {
    // Registers the scenes and steps by hand instead of calling BootToLobby, since the walk has to
    // be timed from the lobby's first frame.
    Register();
    ASSERT_TRUE(StepUntil([] { return GameManager::instance() != nullptr; }, BOOT_TIMEOUT));
    // One frame lets the controller start and pick its customer, which the lines below
    // dereference.
    runner.StepFrame();
    const double lobbyShown = engine.time().unscaledTime();
    ASSERT_TRUE(Lobby().activeCharacter);
    EXPECT_TRUE(Customer().IsInState(CustomerArtClips::WALK));
    const glm::vec3 start = Lobby().activeCharacter->transform().position();

    // The half second extra only bounds the wait; the next check holds the walk to within 0.05
    // seconds of its planned length.
    ASSERT_TRUE(StepUntil([this] { return Arrived(); }, LobbyBuilder::WALK_SECONDS + 0.5));
    EXPECT_NEAR(engine.time().unscaledTime() - lobbyShown, LobbyBuilder::WALK_SECONDS, 0.05);
    // The spline's progress alone would not prove that the character is carried along, so its
    // position must have changed by more than three units.
    EXPECT_GT(glm::distance(Lobby().activeCharacter->transform().position(), start), 3.0f);
    // The spline has just ended and the controller has not yet reacted, so the order must still be
    // missing here; the next frame brings the wave and the order together.
    EXPECT_TRUE(LobbyOrders().currentOrders.empty()) << "the order waits for the customer";
    runner.StepFrame();
    EXPECT_TRUE(Customer().IsInState(CustomerArtClips::WAVE));
    EXPECT_TRUE(LobbyOrders().ordersWrapper->activeInHierarchy());
    EXPECT_EQ(LobbyOrders().currentOrders.size(), LobbyOrders().orders.size())
        << "the level's order is shown";

    // Wave and margin together leave time for the change back to the idle state, which no call
    // here asks for.
    runner.Advance(CustomerArtClips::WAVE_SECONDS + 0.5);
    EXPECT_TRUE(Customer().IsInState(CustomerArtClips::IDLE)) << "the wave hands back to idling";
}

TEST_F(LobbyGameTest, TheStartTapMakesTheCustomerClapWithAHappyFaceUnderConfetti) {
    BootToLobby();
    ASSERT_TRUE(StepUntil([this] { return Arrived(); }, LobbyBuilder::WALK_SECONDS + 0.5));
    const CustomerFaceAnimations& face = *Lobby().customerFaceAnimations;
    // The normal face and the quiet particles are checked first, so that the checks after the tap
    // prove a change.
    EXPECT_EQ(face.faceMeshRenderer->material(), face.normalMaterial);
    EXPECT_FALSE(Lobby().cheerParticles->isPlaying());

    TapStartButton();
    runner.StepFrame();
    EXPECT_TRUE(Customer().IsInState(CustomerArtClips::CLAPPING));
    EXPECT_EQ(face.faceMeshRenderer->material(), face.happyMaterial);
    EXPECT_TRUE(Lobby().cheerParticles->isPlaying());
}

TEST_F(LobbyGameTest, ACustomerQuickerThanTheLevelsLoadingShowsTheOrderOnceTheLevelIsThere) {
    Register();
    ASSERT_TRUE(StepUntil([] { return GameManager::instance() != nullptr; }, BOOT_TIMEOUT));
    runner.StepFrame();
    // The case only exists while the level is still loading, so the test stops if loading has
    // already finished.
    ASSERT_EQ(Levels().GetCurrentLevel(), nullptr) << "the level should still be loading";
    // Reports the end of the walk directly, because waiting for the real one would give the level
    // time to load. The customer waves at once, but without a level there is no order to show yet.
    Lobby().SplineEndReached();
    runner.StepFrame();
    EXPECT_TRUE(Customer().IsInState(CustomerArtClips::WAVE));
    EXPECT_TRUE(LobbyOrders().currentOrders.empty());

    ASSERT_TRUE(StepUntil([this] { return LobbyIsUp(); }, BOOT_TIMEOUT));
    // The controller gets one frame with the level present to make up for the order it could not
    // show on arrival.
    runner.StepFrame();
    EXPECT_EQ(LobbyOrders().currentOrders.size(), LobbyOrders().orders.size());
}

TEST_F(LobbyGameTest, ACustomerStillOnTheWayWhenPlayStartsShowsNoOrderOverTheBoard) {
    BootToLobby();
    // Half way: the customer arrives before the lobby makes way for the board.
    ASSERT_TRUE(
        StepUntil([this] { return Lobby().splineFollower->percent() >= 0.5f; }, LobbyBuilder::WALK_SECONDS));
    TapStartButton();
    ASSERT_TRUE(StepUntil([this] { return Arrived(); }, LobbyBuilder::WALK_SECONDS + 0.5));
    // Gives a wrongly shown order time to appear before its absence is checked.
    runner.Advance(0.5);
    EXPECT_FALSE(LobbyOrders().ordersWrapper->activeInHierarchy());
    EXPECT_TRUE(LobbyOrders().currentOrders.empty());
}

struct ScreenShape {
    int width;
    int height;

    // GoogleTest finds this function through the argument's type and prints a shape as, for
    // example, 1080x1920 in its messages instead of raw bytes.
    friend void PrintTo(const ScreenShape& shape, std::ostream* out) {
        *out << shape.width << "x" << shape.height;
    }
};

class LobbyOrderPlacementTest : public LobbyGameTest, public ::testing::WithParamInterface<ScreenShape> {
  protected:
    // The lowest point of the customer on screen, in pixels from the bottom.
    float CustomerBottomOnScreen() {
        // Starts at infinity, so the first corner measured replaces it.
        float lowest = std::numeric_limits<float>::infinity();
        for (const engine::MeshRenderer* part :
             Lobby().activeCharacter->GetComponentsInChildren<engine::MeshRenderer>()) {
            // The mesh's bounds are in its own space, so all eight corners are carried to the
            // world and then to the screen. Rotation and perspective can make any of them the
            // lowest. The box encloses the mesh, so the result lies at or below the visible
            // customer and the placement check is on the strict side.
            const engine::Bounds& box = part->mesh()->bounds();
            for (const float x : {box.min.x, box.max.x}) {
                for (const float y : {box.min.y, box.max.y}) {
                    for (const float z : {box.min.z, box.max.z}) {
                        const glm::vec3 world = part->transform().TransformPoint({x, y, z});
                        lowest = std::min(lowest, engine::Camera::main()->WorldToScreenPoint(world).y);
                    }
                }
            }
        }
        return lowest;
    }
};

TEST_P(LobbyOrderPlacementTest, TheOrderHangsUnderTheCustomerOnScreensOfEveryShape) {
    const ScreenShape shape = GetParam();
    // The size is set before the boot, so that the lobby is laid out and framed for this shape
    // from the start.
    engine.screen().SetSize(shape.width, shape.height);
    BootToLobby();
    ASSERT_TRUE(StepUntil([this] { return Arrived(); }, LobbyBuilder::WALK_SECONDS + 0.5));
    // The card bounces in when the order appears, so it is measured only after the bounce has
    // ended.
    runner.Advance(OrderAnimations::BOUNCE_LENGTH + 0.1);

    ASSERT_FALSE(LobbyOrders().currentOrderGroups.empty());
    const engine::Rect card =
        engine::RectTransform::Of(*LobbyOrders().currentOrderGroups[0].orderWrapper).screenRect();
    // Screen y grows upwards, so the card's top edge must not be above the customer's lowest
    // point. The other three checks keep the card within the left, right and lower edges of the
    // screen.
    EXPECT_LE(card.yMax(), CustomerBottomOnScreen()) << "the order covers the customer";
    EXPECT_GE(card.y, 0.0f);
    EXPECT_GE(card.x, 0.0f);
    EXPECT_LE(card.xMax(), static_cast<float>(shape.width));
}

INSTANTIATE_TEST_SUITE_P(Screens, LobbyOrderPlacementTest,
                         ::testing::Values(ScreenShape{1080, 1920}, ScreenShape{1080, 2400},
                                           ScreenShape{1536, 2048}),
                         [](const ::testing::TestParamInfo<ScreenShape>& run) {
                             // Names each run after its shape, such as 1080x2400, where GoogleTest
                             // would otherwise number them. Only letters, digits and underscores
                             // are allowed there, and the x keeps to that.
                             return std::to_string(run.param.width) + "x" + std::to_string(run.param.height);
                         });

}  // namespace
}  // namespace flow_testing
