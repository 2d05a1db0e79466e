/*
 * Checks when mesh renderers are part of the render world and how the render queue turns them into
 * batches, instances and shadows. Objects are created through the fixture, register themselves
 * while live, and reach the queue when a test calls Build. Every build starts afresh from the
 * world and the camera as they are then, so tests change something, build again and compare.
 * Batches refer to runs in one shared instance list by first index and count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderWorld.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderQueue.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class MeshRendererTest : public EngineTest {
  protected:
    // Compares addresses, so it asks for this very renderer and not for one that looks alike.
    bool Registered(const MeshRenderer& renderer) const {
        const auto& live = engine.renderWorld().meshRenderers();
        return std::find(live.begin(), live.end(), &renderer) != live.end();
    }

    MeshRenderer& AddRenderer(const glm::vec3& position, std::shared_ptr<const Material> material = nullptr,
                              GameObject* parent = nullptr) {
        // The position is set in world space after the object has its parent, so a parent's own
        // place does not shift it. Without a material the shared solid one is used, which lets
        // such renderers fall into one batch.
        GameObject& object = Create("Renderer", parent);
        object.transform().SetPosition(position);
        return object.AddComponent<MeshRenderer>(mesh, material ? material : solid);
    }

    std::shared_ptr<const Mesh> mesh = MeshBuilder::Sphere({.radius = 0.5f}).BuildShared();
    std::shared_ptr<const Material> solid = std::make_shared<Material>();
    std::shared_ptr<const Material> glass =
        std::make_shared<Material>(glm::vec4(1.0f), MaterialKind::Transparent);
};

TEST_F(MeshRendererTest, JoinsTheWorldWhileEnabledOnAnActiveObject) {
    GameObject& parent = Create("Plate");
    MeshRenderer& renderer = AddRenderer({}, nullptr, &parent);
    EXPECT_TRUE(Registered(renderer));

    renderer.SetEnabled(false);
    EXPECT_FALSE(Registered(renderer));
    renderer.SetEnabled(true);
    EXPECT_TRUE(Registered(renderer));

    parent.SetActive(false);
    EXPECT_FALSE(Registered(renderer)) << "an inactive parent hides its children";
    // Switched off while the parent is inactive: waking the parent must not bring back a renderer
    // whose own switch is off. Both conditions have to hold, whichever changes last.
    renderer.SetEnabled(false);
    parent.SetActive(true);
    EXPECT_FALSE(Registered(renderer)) << "still switched off";
    renderer.SetEnabled(true);
    EXPECT_TRUE(Registered(renderer));

    engine.Destroy(parent);
    // Checked after a stepped frame. Destroying the parent takes the child along, so the test
    // looks for an empty list and no longer uses the renderer reference.
    runner.StepFrame();
    EXPECT_TRUE(engine.renderWorld().meshRenderers().empty());
}

TEST_F(MeshRendererTest, DrawsOnlyWithSomethingToDraw) {
    MeshRenderer& renderer = Create("Empty").AddComponent<MeshRenderer>();
    // Being registered and having something to draw are separate: an empty renderer is in the
    // world too, and drawing needs both a material and a mesh with triangles.
    EXPECT_TRUE(Registered(renderer));
    EXPECT_FALSE(renderer.hasSomethingToDraw());
    renderer.SetMesh(mesh);
    EXPECT_FALSE(renderer.hasSomethingToDraw()) << "no material yet";
    renderer.SetMaterial(solid);
    EXPECT_TRUE(renderer.hasSomethingToDraw());
    renderer.SetMesh(std::make_shared<Mesh>());
    EXPECT_FALSE(renderer.hasSomethingToDraw()) << "a mesh without triangles";

    // A negative radius reads back as the default one.
    renderer.SetShadowRadius(-1.0f);
    EXPECT_EQ(renderer.shadowRadius(), MeshRenderer::DEFAULT_SHADOW_RADIUS);
}

class RenderQueueTest : public MeshRendererTest {
  protected:
    // The camera stands at z = 10 and keeps its initial direction towards -Z, so objects near the
    // origin are in view and a smaller z means farther away.
    RenderQueueTest() {
        GameObject& object = Create("Camera");
        object.transform().SetPosition({0.0f, 0.0f, 10.0f});
        camera = &object.AddComponent<Camera>();
    }

    // Takes a new view from the camera each time, so moves and mask changes made since the last
    // build count.
    void Build() { queue.Build(engine.renderWorld(), CameraView::From(*camera)); }

    Camera* camera = nullptr;
    RenderQueue queue;
};

TEST_F(RenderQueueTest, GroupsSolidsByMeshAndShadingAndLeavesOutWhatTheCameraCannotSee) {
    auto other = std::make_shared<Material>(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // Colour alone would not split the batch; the different shininess does.
    other->SetShininess(64.0f);
    AddRenderer({-1.0f, 0.0f, 0.0f});
    AddRenderer({1.0f, 0.0f, 0.0f}, other);
    AddRenderer({0.0f, 1.0f, 0.0f});
    // These three are out of sight in three ways: behind the camera, far to the side, and past the
    // far plane.
    MeshRenderer& behind = AddRenderer({0.0f, 0.0f, 20.0f});
    MeshRenderer& aside = AddRenderer({100.0f, 0.0f, 0.0f});
    MeshRenderer& beyond = AddRenderer({0.0f, 0.0f, -2000.0f});
    Build();

    ASSERT_EQ(queue.opaqueBatches().size(), 2u);
    EXPECT_EQ(queue.opaqueBatches()[0].material, solid);
    EXPECT_EQ(queue.opaqueBatches()[0].instanceCount, 2u);
    // The second batch starts where the first one's two instances end.
    EXPECT_EQ(queue.opaqueBatches()[1].firstInstance, 2u);
    EXPECT_EQ(queue.opaqueBatches()[1].instanceCount, 1u);
    ASSERT_EQ(queue.instances().size(), 3u);
    // Column 3 of the model matrix is the translation, which shows that this instance is the one
    // at x = 1 with the other material.
    EXPECT_EQ(queue.instances()[2].model[3], glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));

    // Just behind the camera its bounds still reach past the near plane; the far one is switched off.
    behind.transform().SetPosition({0.0f, 0.0f, 10.4f});
    aside.transform().SetPosition({0.0f, 0.0f, 0.0f});
    beyond.SetEnabled(false);
    Build();
    EXPECT_EQ(queue.instances().size(), 5u);
}

TEST_F(RenderQueueTest, ACameraDrawsOnlyTheLayersOfItsCullingMaskAndTheirShadows) {
    MeshRenderer& board = AddRenderer({-1.0f, 0.0f, 0.0f});
    board.SetCastsShadow(true);
    MeshRenderer& sample = AddRenderer({1.0f, 0.0f, 0.0f});
    sample.SetCastsShadow(true);
    sample.gameObject().SetLayer("screenshots");
    Build();
    EXPECT_EQ(queue.instances().size(), 2u) << "every layer by default";

    camera->SetCullingMask(LayerMask::Only({"screenshots"}));
    Build();
    ASSERT_EQ(queue.instances().size(), 1u);
    EXPECT_EQ(queue.instances()[0].model[3], glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // The board casts a shadow too, but its layer is masked out, so only the sample's shadow at x
    // = 1 may remain.
    ASSERT_EQ(queue.shadows().size(), 1u);
    EXPECT_EQ(queue.shadows()[0].x, 1.0f);
}

TEST_F(RenderQueueTest, SeeThroughRunsAreFarthestFirstAndShareBatchesOnlyWhenNeighbours) {
    AddRenderer({0.0f, 0.0f, -1.0f}, glass);
    AddRenderer({0.0f, 0.0f, -3.0f}, glass);
    AddRenderer({0.0f, 0.0f, -2.0f}, solid);
    auto tinted = std::make_shared<Material>(glm::vec4(1.0f, 0.0f, 0.0f, 0.5f), MaterialKind::Transparent);
    // A shading difference, so that tinted and glass can't share a batch whatever their colours.
    tinted->SetSpecularStrength(0.9f);
    AddRenderer({0.0f, 0.0f, 0.0f}, tinted);
    AddRenderer({0.0f, 0.0f, -5.0f}, tinted);
    Build();

    // By depth the run is tinted at -5, glass at -3 and -1, tinted at 0. Joining the two tinted
    // ones would draw one of them out of order, so they stay two batches, while the glass
    // neighbours share one.
    ASSERT_EQ(queue.transparentBatches().size(), 3u);
    EXPECT_EQ(queue.transparentBatches()[0].material, tinted);
    EXPECT_EQ(queue.transparentBatches()[1].material, glass);
    EXPECT_EQ(queue.transparentBatches()[1].instanceCount, 2u);
    EXPECT_EQ(queue.transparentBatches()[2].material, tinted);
    std::vector<float> depths;
    // Starts at the first see-through instance, which skips the solid at z = -2 placed before it
    // in the list.
    for (std::size_t i = queue.transparentBatches()[0].firstInstance; i < queue.instances().size(); ++i) {
        depths.push_back(queue.instances()[i].model[3].z);
    }
    EXPECT_EQ(depths, (std::vector<float>{-5.0f, -3.0f, -1.0f, 0.0f}));
}

TEST_F(RenderQueueTest, SortingOrdersOfSeeThroughMeshesComeBeforeTheirDepths) {
    AddRenderer({0.0f, 0.0f, 0.0f}, glass).SetSortingOrder(-1);
    AddRenderer({0.0f, 0.0f, -4.0f}, glass).SetSortingOrder(2);
    AddRenderer({0.0f, 0.0f, -1.0f}, glass);
    AddRenderer({0.0f, 0.0f, -3.0f}, glass);
    Build();

    std::vector<float> depths;
    for (const MeshInstance& instance : queue.instances()) {
        depths.push_back(instance.model[3].z);
    }
    // Order -1 draws first although it is nearest, then the two of order 0 from far to near, then
    // order 2 although it is farthest.
    EXPECT_EQ(depths, (std::vector<float>{0.0f, -3.0f, -1.0f, -4.0f}));
}

TEST_F(RenderQueueTest, MaterialsThatDifferOnlyInColourShareABatchAndEachInstanceCarriesItsColour) {
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    const glm::vec4 seeThroughGreen{0.0f, 1.0f, 0.0f, 0.5f};
    auto redSolid = std::make_shared<Material>(red);
    auto greenGlass = std::make_shared<Material>(seeThroughGreen, MaterialKind::Transparent);
    auto textured = std::make_shared<Material>(red);
    textured->SetTexture(std::make_shared<Image>(1, 1));
    AddRenderer({0.0f, 0.0f, 0.0f});
    AddRenderer({1.0f, 0.0f, 0.0f}, redSolid).SetTint({0.5f, 0.5f, 0.5f, 1.0f});
    AddRenderer({2.0f, 0.0f, 0.0f}, textured);
    AddRenderer({0.0f, 0.0f, -1.0f}, glass);
    AddRenderer({0.0f, 0.0f, -2.0f}, greenGlass);
    Build();

    ASSERT_EQ(queue.opaqueBatches().size(), 2u) << "a texture is shading, not colour";
    ASSERT_EQ(queue.opaqueBatches()[0].instanceCount, 2u);
    EXPECT_EQ(queue.instances()[0].tint, glm::vec4(1.0f));
    // The instance colour is material times tint: red (1, 0, 0) times 0.5 gives (0.5, 0, 0).
    EXPECT_EQ(queue.instances()[1].tint, glm::vec4(0.5f, 0.0f, 0.0f, 1.0f));
    ASSERT_EQ(queue.transparentBatches().size(), 1u);
    EXPECT_EQ(queue.transparentBatches()[0].instanceCount, 2u);
    // Index 3 follows the three solids and is the farthest see-through one, the green at z = -2.
    EXPECT_EQ(queue.instances()[3].tint, seeThroughGreen);
}

TEST_F(RenderQueueTest, SolidsComeNearestFirstBatchByBatch) {
    auto other = std::make_shared<Material>(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    other->SetShininess(64.0f);
    // Added in mixed order, so neither the materials nor the depths are sorted beforehand.
    for (const auto& [z, material] : std::vector<std::pair<float, std::shared_ptr<const Material>>>{
             {-1.0f, other}, {-4.0f, solid}, {0.0f, solid}, {-6.0f, other}, {-2.0f, solid}}) {
        AddRenderer({0.0f, 0.0f, z}, material);
    }
    Build();

    ASSERT_EQ(queue.opaqueBatches().size(), 2u);
    EXPECT_EQ(queue.opaqueBatches()[0].material, solid) << "its nearest instance is nearer than any other's";
    EXPECT_EQ(queue.opaqueBatches()[0].instanceCount, 3u);
    EXPECT_EQ(queue.opaqueBatches()[1].material, other);
    EXPECT_EQ(queue.opaqueBatches()[1].firstInstance, 3u);
    std::vector<float> depths;
    for (const MeshInstance& instance : queue.instances()) {
        depths.push_back(instance.model[3].z);
    }
    // Batches are ranked by their nearest instance, 0 for solid against -1 for other, and sorted
    // within. So -4 comes before -1: keeping a batch whole outranks the overall depth order.
    EXPECT_EQ(depths, (std::vector<float>{0.0f, -2.0f, -4.0f, -1.0f, -6.0f}));
}

TEST_F(RenderQueueTest, ShadowsSitUnderTheirCasterAndFadeWithHeight) {
    engine.renderWorld().environment().shadows = {
        .color = glm::vec3(0.0f), .opacity = 0.5f, .fadeHeight = 4.0f};
    camera->transform().SetPosition({0.0f, 10.0f, 0.0f});
    // Looking straight down, the view direction is parallel to the usual up vector, so -Z serves
    // as up.
    camera->transform().LookAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f});
    for (float height : {0.0f, 2.0f, 4.0f}) {
        MeshRenderer& caster = AddRenderer({1.0f, height, -1.0f});
        caster.SetCastsShadow(true);
        caster.SetShadowRadius(0.5f);
        caster.transform().SetLocalScale({2.0f, 1.0f, 3.0f});
    }
    // A renderer that was not told to cast a shadow, so it must add none to the count.
    AddRenderer({0.0f, 0.0f, 0.0f});
    Build();

    ASSERT_EQ(queue.shadows().size(), 2u) << "the highest caster has faded out";
    EXPECT_EQ(queue.shadows()[0].x, 1.0f);
    EXPECT_EQ(queue.shadows()[0].z, -1.0f);
    // The radius of 0.5 grows by the larger of the scales along x and z: 0.5 * 3 = 1.5.
    EXPECT_FLOAT_EQ(queue.shadows()[0].radius, 1.5f) << "the largest ground scale";
    EXPECT_FLOAT_EQ(queue.shadows()[0].strength, 0.5f);
    // Strength falls from the opacity of 0.5 at the ground to nothing at the fade height of 4: at
    // height 2 half is left, 0.25.
    EXPECT_FLOAT_EQ(queue.shadows()[1].strength, 0.25f);
}

}  // namespace
}  // namespace engine::testing
