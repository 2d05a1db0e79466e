/*
 * Checks that a template runs its builder anew for each instance and poses the root, and that a
 * template without a builder throws std::logic_error.
 */
#include <stdexcept>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/scene/ObjectTemplate.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ObjectTemplateTest : public testing::EngineTest {};

TEST_F(ObjectTemplateTest, EachInstanceIsANewHierarchyWithItsRootAtTheGivenPose) {
    // The builder places the lid relative to the crate and leaves the root's pose to Instantiate.
    const ObjectTemplate crate([](Engine& owner) -> GameObject& {
        GameObject& root = owner.CreateGameObject("Crate");
        owner.CreateGameObject("Lid", &root).transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        return root;
    });
    const glm::quat quarterTurn = Transform::EulerToQuaternion({90.0f, 0.0f, 0.0f});

    GameObject& first = crate.Instantiate(engine, {3.0f, 0.0f, 0.0f}, quarterTurn);
    // glm::quat takes w first, so this is the identity rotation.
    GameObject& second = crate.Instantiate(engine, {0.0f, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    EXPECT_NE(first.id(), second.id());
    EXPECT_LE(glm::distance(first.transform().position(), glm::vec3(3.0f, 0.0f, 0.0f)), 1e-5f);
    // Turned 90 degrees about X, the lid's local +Y offset points along +Z.
    EXPECT_LE(glm::distance(first.transform().Find("Lid")->position(), glm::vec3(3.0f, 0.0f, 1.0f)), 1e-5f);
    // With no turn or offset, the lid keeps its local (0, 1, 0) as world position, which also
    // shows that the first instance's pose did not leak into the second.
    EXPECT_LE(glm::distance(second.transform().Find("Lid")->position(), glm::vec3(0.0f, 1.0f, 0.0f)), 1e-5f);
}

TEST_F(ObjectTemplateTest, AnEmptyTemplateRefusesToInstantiate) {
    const ObjectTemplate empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_THROW(empty.Instantiate(engine, {}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), std::logic_error);
}

}  // namespace
}  // namespace engine
