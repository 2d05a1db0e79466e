/*
 * Checks that SetActiveIfAlive switches the object behind a live reference, whether it names the
 * object or one of its components, and quietly does nothing for a destroyed or unset one.
 */
#include "engine/scene/SetActiveIfAlive.h"

#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class Marker : public Component {};

using SetActiveIfAliveTest = EngineTest;

TEST_F(SetActiveIfAliveTest, SwitchesALiveObjectOrTheObjectOfALiveComponent) {
    GameObject& object = Create("Object");
    GameObject& holder = Create("Holder");
    auto& marker = holder.AddComponent<Marker>();

    SetActiveIfAlive(Ref<GameObject>(object), false);
    SetActiveIfAlive(Ref<Marker>(marker), false);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(holder.activeSelf());

    SetActiveIfAlive(Ref<GameObject>(object), true);
    SetActiveIfAlive(Ref<Marker>(marker), true);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(holder.activeSelf());
}

TEST_F(SetActiveIfAliveTest, PassesOverADestroyedOrUnsetReference) {
    GameObject& doomed = Create("Doomed");
    // Both references are taken while the object lives, so they go stale when it is destroyed.
    const Ref<GameObject> destroyed(doomed);
    const Ref<Marker> destroyedMarker(doomed.AddComponent<Marker>());
    engine.DestroyImmediate(doomed);
    GameObject& successor = Create("Successor");
    // Reusing the slot is what gives the last check its force: a lookup by index alone would
    // switch off the successor. If the slot were not reused, the test would prove nothing, hence
    // ASSERT.
    ASSERT_EQ(successor.id().index, destroyed.id().index) << "the successor takes the freed slot";

    EXPECT_NO_THROW(SetActiveIfAlive(destroyed, false));
    EXPECT_NO_THROW(SetActiveIfAlive(destroyedMarker, false));
    EXPECT_NO_THROW(SetActiveIfAlive(Ref<GameObject>(), false));
    EXPECT_TRUE(successor.activeSelf());
}

}  // namespace
}  // namespace engine::testing
