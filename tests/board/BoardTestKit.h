/*
 * Gives board tests short helpers that build plates and layers in the test's engine through one
 * factory.
 */
#pragma once

#include <memory>
#include <string>

#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "mechanics/BoardObjectFactory.h"
#include "support/EngineTest.h"

namespace board_testing {

// An engine with the game's plate and layer objects at hand.
class BoardTest : public engine::testing::EngineTest {
  protected:
    StackPosition& Plate(const glm::vec3& position = glm::vec3(0.0f), engine::GameObject* parent = nullptr) {
        StackPosition& plate = factory->CreateStackPosition(engine, parent, "Plate");
        plate.transform().SetPosition(position);
        return plate;
    }

    // The colour goes through its setter, while the type is assigned straight to the field after
    // the layer is created.
    StackLayer& Layer(ColorType color, StackLayerType type = StackLayerType::Default) {
        StackLayer& layer = factory->CreateStackLayer(engine, nullptr, "Layer");
        layer.SetLayerColorType(color);
        layer.stackLayerType = type;
        return layer;
    }

    // Made anew with the fixture for each test, from default-constructed gameplay settings, and
    // shared by both helpers.
    std::shared_ptr<const BoardObjectFactory> factory = std::make_shared<const BoardObjectFactory>(
        std::make_shared<const GameplaySettingsSO>(), CreateStackLayerSettingsSet());
};

}  // namespace board_testing
