/*
 * Turns a level description into scene objects in a fixed order. Build makes the root with its
 * components, then all plates, then the layers stacked on them, and only then dresses and
 * validates the layers and the level. LevelLayers collects the plates and layers on the way, and
 * the later steps walk its lists. The tutorial controller comes last, as it looks its layers up in
 * the filled stacks.
 */
#include "mechanics/LevelSceneBuilder.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "board/Level.h"
#include "board/LevelLayers.h"
#include "board/LevelSettings.h"
#include "board/LevelTutorialController.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "board/TutorialLayer.h"
#include "mechanics/WaitingOrderMark.h"

namespace {

// The fields the level file sets, as the authoring leaves them on the layer before its refresh.
void ApplyLayerFields(const LayerDescription& description, StackLayer& layer) {
    // A plain copy with no checks; it has to come before DressSpecialLayer and Validate, which
    // Build calls once every layer has its fields.
    layer.stackLayerColorType = description.stackLayerColorType;
    layer.stackLayerType = description.stackLayerType;
    layer.stackLayerUpgrade = description.stackLayerUpgrade;
    layer.isMainLock = description.isMainLock;
    layer.lockType = description.lockType;
    layer.lockTypeSecondary = description.lockTypeSecondary;
    layer.lockColor1 = description.lockColor1;
    layer.lockColor2 = description.lockColor2;
    layer.lockID_1 = description.lockID_1;
    layer.lockID_2 = description.lockID_2;
    layer.lockAmount = description.lockAmount;
    layer.showBeeNumber = description.showBeeNumber;
    layer.beeNumber = description.beeNumber;
    layer.hasKey = description.hasKey;
    layer.keyColor = description.keyColor;
    layer.keyID = description.keyID;
    layer.isWiggle = description.isWiggle;
}

// Needs tutorialLayers to be set and all stacks to be filled, as it resolves each reference to a
// layer that already stands on its plate.
void AddTutorialController(engine::GameObject& root, const LevelDescription& level,
                           const std::vector<engine::Ref<StackPosition>>& plates) {
    auto& controller = root.AddComponent<LevelTutorialController>();
    const std::array<LevelTutorialController::Layers*, TUTORIAL_LAYER_LISTS> lists{
        &controller.layers1, &controller.layers2, &controller.layers3, &controller.layers4};
    for (std::size_t i = 0; i < TUTORIAL_LAYER_LISTS; ++i) {
        for (const TutorialLayerReference& reference : (*level.tutorialLayers)[i]) {
            const StackPosition& plate = *plates[static_cast<std::size_t>(reference.plate)];
            // The plate number counts from 0 but the order from 1, so order 1 is the first entry
            // of the stack. Neither is range-checked here, so the description must be valid
            // beforehand.
            lists[i]->push_back(plate.GetStackLayers()[static_cast<std::size_t>(reference.order - 1)]);
        }
    }
}

}  // namespace

glm::vec3 LevelSceneBuilder::PlatePosition(const LevelDescription& level, std::size_t index) {
    if (const std::optional<glm::vec2>& own = level.stackPositions[index].position) {
        // The description's position is a point on the table, so its y becomes the world's z.
        return {own->x, 0.0f, own->y};
    }
    const float angle =
        glm::two_pi<float>() * static_cast<float>(index) / static_cast<float>(level.stackPositions.size());
    // Plate 0 stands at +Z; of 4 plates, plate 1 is at 90 degrees, at (5, 0, 0). Plates with a
    // position of their own still count, so they leave their place on the circle empty.
    return {PLATE_CIRCLE_RADIUS * std::sin(angle), 0.0f, PLATE_CIRCLE_RADIUS * std::cos(angle)};
}

LevelSceneBuilder::LevelSceneBuilder(std::shared_ptr<const LevelDescription> level,
                                     std::shared_ptr<const BoardObjectFactory> factory)
    : level_(std::move(level)), factory_(std::move(factory)) {}

Level& LevelSceneBuilder::Build(engine::Engine& engine) const {
    engine::GameObject& root = engine.CreateGameObject(level_->name);
    auto& settings = root.AddComponent<LevelSettings>();
    settings.levelSO = std::make_shared<const LevelSO>(level_->levelSO);
    auto& layout = root.AddComponent<LevelLayers>();
    layout.stackLayerTemplate = factory_->StackLayerTemplate();
    auto& level = root.AddComponent<Level>();
    level.stackWinAmount = level_->stackWinAmount;

    const std::size_t plateCount = level_->stackPositions.size();
    for (std::size_t i = 0; i < plateCount; ++i) {
        StackPosition& plate =
            factory_->CreateStackPosition(engine, &root, "StackPosition_" + std::to_string(i));
        // The ID is the plate's index in the description, the same number that tutorial references
        // use.
        plate.stackPositionID = static_cast<std::int32_t>(i);
        plate.mergeEnabled = level_->stackPositions[i].mergeEnabled;
        plate.transform().SetPosition(PlatePosition(*level_, i));
        plate.Validate();
        layout.stackPositions.emplace_back(plate);
    }

    // Layers hang under one holder and not under their plates, so their stack is known from the
    // plate's list and not from the object tree.
    engine::GameObject& layerHolder = engine.CreateGameObject("StackLayers", &root);
    for (std::size_t i = 0; i < plateCount; ++i) {
        StackPosition& plate = *layout.stackPositions[i];
        // This reference holds only until the next emplace_back on the list, so it must not be
        // kept beyond this pass.
        LevelPositionLayers& entry = layout.levelPositionLayers.emplace_back();
        entry.stackPosition = &plate;
        for (const LayerDescription& description : level_->stackPositions[i].stackLayers) {
            // The name counts from 1 within the plate, so the first layer on plate 0 is
            // "StackLayer_0_1"; the amount is read before the layer joins the stack.
            StackLayer& layer = factory_->CreateStackLayer(
                engine, &layerHolder,
                "StackLayer_" + std::to_string(i) + "_" + std::to_string(plate.GetStackLayerAmount() + 1));
            ApplyLayerFields(description, layer);
            if (description.tutorialID) {
                layer.gameObject().AddComponent<TutorialLayer>().tutorialID = *description.tutorialID;
            }
            if (description.colliderEnabled) {
                layer.EnableCollider();
            }
            plate.AddToStackEditor(layer);
            // Pushed in step with the stack, so the colours stand in the same order as the plate's
            // layers.
            entry.stackLayerColorType.push_back(description.stackLayerColorType);
            layout.allStackLayers.emplace_back(layer.gameObject());
        }
    }
    // Lock groups are read from whole plates, so layers are refreshed once all stand.
    for (const auto& layerObject : layout.allStackLayers) {
        auto* layer = layerObject->GetComponent<StackLayer>();
        factory_->DressSpecialLayer(engine, *layer);
        layer->Validate();
    }

    level.Validate();
    for (const engine::Ref<StackPosition>& plate : layout.stackPositions) {
        // Each plate from the factory must carry a WaitingOrderMark, as the result is used without
        // a null check.
        plate->gameObject().GetComponent<WaitingOrderMark>()->level = level;
    }
    if (level_->tutorialLayers) {
        AddTutorialController(root, *level_, layout.stackPositions);
    }
    return level;
}
