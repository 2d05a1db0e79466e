#pragma once

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "BoardTestKit.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"

namespace board_testing {

// Plates laid out as a level file leaves them, in play: plate and layer colliders on.
class StackingTest : public BoardTest {
  protected:
    static constexpr double FRAME = engine::HeadlessRunner::FRAME_SECONDS;

    StackPosition& PlateWith(std::initializer_list<ColorType> colors,
                             const glm::vec3& position = glm::vec3(0.0f)) {
        StackPosition& plate = Plate(position);
        for (const ColorType color : colors) {
            plate.AddToStackEditor(Layer(color));
        }
        plate.stackPositionCollider->SetEnabled(true);
        plate.ChangeStackLayersStatus(true);
        return plate;
    }

    // A layer held in the air, as a lifted one is.
    StackLayer& LayerAt(ColorType color, const glm::vec3& position) {
        StackLayer& layer = Layer(color);
        layer.transform().SetPosition(position);
        layer.EnableCollider();
        return layer;
    }

    // Where a layer added now to the plate ends its flight: over its resting point, FLIGHT_RISE up.
    static glm::vec3 FlightEnd(const StackPosition& plate) {
        const glm::vec3 base = plate.transform().position();
        return {
            base.x,
            CAKE_LAYER_HEIGHT * static_cast<float>(plate.GetStackLayerAmount()) + StackPosition::FLIGHT_RISE,
            base.z};
    }

    // Moves the layers, bottom first, from their plate onto another, the way a multi-layer drop does.
    static void MoveGroup(const std::vector<StackLayer*>& group, StackPosition& target) {
        for (StackLayer* layer : group) {
            layer->RemoveParentStack();
            target.AddToStack(*layer);
        }
    }

    // Whole frames in a span that is a multiple of the frame time.
    static int Frames(double seconds) { return static_cast<int>(std::lround(seconds / FRAME)); }

    std::vector<std::int32_t> IdentifiersOf(const StackPosition& plate) const {
        std::vector<std::int32_t> ids;
        for (const auto& layer : plate.GetStackLayers()) {
            ids.push_back(layer ? layer->GetLayerID() : 0);
        }
        return ids;
    }

    std::size_t ErrorLines(std::string_view text) const {
        std::size_t count = 0;
        for (const engine::LogEntry& entry : logged.entries()) {
            count += entry.level == engine::LogLevel::Error && entry.text == text ? 1 : 0;
        }
        return count;
    }
};

}  // namespace board_testing
