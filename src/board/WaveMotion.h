#pragma once

#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class StackLayer;

// A plate's motion: the side-to-side sway of an over-full stack, with the glide back into a straight stack
// when it ends, and the single wave that runs up a finished cake.
class WaveMotion final : public engine::Component {
  public:
    using LayerList = std::vector<engine::Ref<StackLayer>>;

    // How long the straight-stack glide takes when a sway ends.
    static constexpr double SETTLE_DURATION = 0.3;
    // Up to this many layers from the bottom the sway's reach grows in equal steps; above, it is full.
    static constexpr int FULL_SWING_INDEX = 8;

    // The layers being moved: the plate's own list, shared and not copied. It must outlive the sway, as the
    // list of the plate on the same object does.
    LayerList* towerBlocks = nullptr;
    // Angular speed of the sway, radians per second.
    float frequency = 1.0f;
    // Sideways reach of the sway at full height, world units.
    float baseAmplitude = 0.1f;
    // Sway time, reset when a sway starts.
    float timeAccumulator = 0.0f;
    bool isWiggle = false;
    // World positions of the layer objects when the sway started.
    std::unordered_map<engine::ObjectId, glm::vec3, engine::ObjectIdHash> originalPositions;
    // Phase of the sway, radians.
    float sinPeriod = 0.1f;
    // Not read by the game.
    float amount = 0.0f;
    // baseAmplitude as of the last step.
    float amplitude = 0.0f;
    // The last sideways offset computed.
    float wiggleOffset = 0.0f;
    // The last layer position read during a step.
    glm::vec3 originalPosition{0.0f};
    // The single wave, set by the scene: grow time, shrink time, the delay from one layer to the next
    // (seconds) and the scale a layer grows to.
    float firstScaleDuration = 0.0f;
    float scaleBackDuration = 0.0f;
    float eachStackDelay = 0.0f;
    glm::vec3 scaleVector{1.0f};

    // Gives a plate's object its motion, with the single wave the board's finished cakes run.
    static WaveMotion& AttachTo(engine::GameObject& plate);

    // Starts swaying the list (a running sway only takes the new list).
    void StartWobble(LayerList& stackLayers);
    // Ends the sway at once; the layers glide back from the next frame (InvokeStop).
    void StopWobble();
    // Glides every layer that the sway recorded back over its plate, at its current stack height.
    void InvokeStop();
    // Pulses each layer in turn, bottom up. The list is read as it is at each step; the settings as they are
    // when the wave starts.
    engine::Routine DoSingleWave(LayerList& stackLayers);

  private:
    void FixedUpdate() override;
};
