/*
 * Checks that world values a transform has kept from an earlier read are worked out again after a
 * change higher in its chain, and that the version counters rise for real changes. The fixture
 * builds a chain of grandparent, parent and child plus a separate object. The parameterised test
 * reads the child, applies one change above it and compares the result exactly with FreshWorld,
 * which goes back to local values. The second test takes snapshots of the counters and looks at
 * them again after writes that change nothing, a move and a destroy.
 */
#include <functional>
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

// The world values of a transform worked out afresh from the local values along its chain, root first, in
// the order the engine combines them.
struct FreshWorld {
    glm::mat4 matrix{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    // Reads only parent links and local values, so a stale kept world value cannot leak into the
    // expected result. The chain holds at least the transform itself, which keeps front() valid.
    explicit FreshWorld(const Transform& transform) {
        std::vector<const Transform*> chain;
        for (const Transform* node = &transform; node != nullptr; node = node->parent()) {
            chain.insert(chain.begin(), node);
        }
        matrix = chain.front()->localMatrix();
        rotation = chain.front()->localRotation();
        scale = chain.front()->localScale();
        for (std::size_t i = 1; i < chain.size(); ++i) {
            matrix = matrix * chain[i]->localMatrix();
            // Normalised after each product and not once at the end: the test compares with
            // EXPECT_EQ, so even the rounding has to match the engine's.
            rotation = glm::normalize(rotation * chain[i]->localRotation());
            // Component by component, without regard to rotation: a grandparent scale of (1, 3, 1)
            // over a parent scale of 2 gives (2, 6, 2).
            scale = scale * chain[i]->localScale();
        }
    }
};

// One case. apply gets the two transforms above the child and the unrelated one, but not the
// child, so its effect has to reach the child through an ancestor.
struct Change {
    std::string name;
    std::function<void(Transform& grandparent, Transform& parent, Transform& elsewhere)> apply;
};

class TransformCacheTest : public EngineTest, public ::testing::WithParamInterface<Change> {
  protected:
    // Runs after the references below are set. Offsets, turns and scales are mixed across the
    // levels, so a skipped level or a wrong order of multiplication changes the result.
    TransformCacheTest() {
        grandparent.SetPosition({1.0f, 2.0f, 3.0f});
        grandparent.SetEulerAngles({0.0f, 30.0f, 0.0f});
        parent.SetLocalPosition({0.5f, 0.0f, -1.0f});
        parent.SetLocalScale(glm::vec3(2.0f));
        child.SetLocalPosition({0.0f, 1.0f, 0.0f});
        child.SetLocalEulerAngles({10.0f, 0.0f, 5.0f});
        elsewhere.SetPosition({-4.0f, 0.0f, 2.0f});
        elsewhere.SetLocalScale(glm::vec3(0.5f));
    }

    // Every world value of the child, read so that it is kept.
    void ReadChild() const {
        static_cast<void>(child.localToWorldMatrix());
        static_cast<void>(child.rotation());
        static_cast<void>(child.lossyScale());
    }

    // Declaration order matters: members are initialised from top to bottom, and parent and child
    // need the object above them to exist.
    Transform& grandparent = Create("grandparent").transform();
    Transform& parent = Create("parent", &grandparent.gameObject()).transform();
    Transform& child = Create("child", &parent.gameObject()).transform();
    Transform& elsewhere = Create("elsewhere").transform();
};

TEST_P(TransformCacheTest, KeptWorldValuesFollowEveryChangeAboveThem) {
    // Without this read there would be no kept value to go stale, and the first read after the
    // change would be right whatever the cache did.
    ReadChild();
    const std::uint64_t versionBefore = child.worldVersion();
    GetParam().apply(grandparent, parent, elsewhere);

    // Built after the change, from the chain as it now stands; some cases give the parent another
    // parent or none.
    const FreshWorld fresh(child);
    EXPECT_EQ(child.localToWorldMatrix(), fresh.matrix);
    EXPECT_EQ(child.rotation(), fresh.rotation);
    EXPECT_EQ(child.lossyScale(), fresh.scale);
    EXPECT_EQ(child.position(),
              glm::vec3(child.parent()->localToWorldMatrix() * glm::vec4(child.localPosition(), 1.0f)));
    EXPECT_GT(child.worldVersion(), versionBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TransformCacheTest,
    ::testing::Values(
        Change{"GrandparentMoved",
               [](Transform& top, Transform&, Transform&) {
                   top.SetLocalPosition({7, 0, 1});
               }},
        Change{"GrandparentTurned", [](Transform& top, Transform&,
                                       Transform&) { top.SetLocalRotation(glm::quat(0.9f, 0.1f, 0.3f, 0)); }},
        Change{"GrandparentScaled",
               [](Transform& top, Transform&, Transform&) {
                   top.SetLocalScale({1, 3, 1});
               }},
        Change{"ParentPlacedInTheWorld",
               [](Transform&, Transform& mid, Transform&) {
                   // The grandparent is moved and turned, so the local position stored for this
                   // world position is not (0, 5, 0).
                   mid.SetPosition({0, 5, 0});
               }},
        Change{"ParentTurnedInTheWorld",
               [](Transform&, Transform& mid, Transform&) {
                   mid.SetEulerAngles({0, 0, 45});
               }},
        Change{"ParentTurnedByEulerAngles",
               [](Transform&, Transform& mid, Transform&) {
                   mid.SetLocalEulerAngles({20, 40, 60});
               }},
        Change{"ParentRotatedAboutAnAxis",
               [](Transform&, Transform& mid, Transform&) {
                   mid.Rotate({1, 0, 0}, 90);
               }},
        Change{"ParentLookingAtAPoint",
               [](Transform&, Transform& mid, Transform&) {
                   mid.LookAt({10, 0, 10});
               }},
        Change{"ParentMovedUnderAnotherKeepingItsWorldPose",
               [](Transform&, Transform& mid, Transform& other) { mid.SetParent(&other, true); }},
        Change{"ParentMovedUnderAnotherKeepingItsLocalValues",
               [](Transform&, Transform& mid, Transform& other) { mid.SetParent(&other, false); }},
        Change{"ParentMadeARoot",
               [](Transform&, Transform& mid, Transform&) { mid.SetParent(nullptr, false); }}),
    ByCaseName());

TEST_F(TransformCacheTest, VersionsCountOnlyRealChangesAndOnlyWhereTheyHappen) {
    ReadChild();
    static_cast<void>(elsewhere.localToWorldMatrix());
    const std::uint64_t childWorld = child.worldVersion();
    const std::uint64_t parentHierarchy = parent.hierarchyVersion();
    const std::uint64_t topHierarchy = grandparent.hierarchyVersion();
    const std::uint64_t elsewhereWorld = elsewhere.worldVersion();

    // The same values written again move nothing.
    parent.SetLocalPosition(parent.localPosition());
    parent.SetLocalRotation(parent.localRotation());
    parent.SetLocalScale(parent.localScale());
    EXPECT_EQ(child.worldVersion(), childWorld);
    EXPECT_EQ(grandparent.hierarchyVersion(), topHierarchy);

    // A change below counts in the hierarchies above it, and nowhere else.
    child.SetLocalPosition({0.0f, 2.0f, 0.0f});
    // The parent itself did not move; its hierarchy version rises because something beneath it
    // did.
    EXPECT_GT(parent.hierarchyVersion(), parentHierarchy);
    EXPECT_GT(grandparent.hierarchyVersion(), topHierarchy);
    EXPECT_EQ(elsewhere.worldVersion(), elsewhereWorld);

    // Taking a child away counts in the hierarchy it left.
    const std::uint64_t beforeDestroy = grandparent.hierarchyVersion();
    // The snapshot is taken afresh because the move above already raised the counter past
    // topHierarchy. The child must not be used after this call.
    engine.DestroyImmediate(child.gameObject());
    EXPECT_GT(grandparent.hierarchyVersion(), beforeDestroy);
}

}  // namespace
}  // namespace engine::testing
