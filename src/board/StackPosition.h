#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "board/GameplaySettingsSO.h"
#include "board/LayerPlate.h"
#include "board/LevelTarget.h"
#include "engine/core/Collider.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/ObjectTemplate.h"
#include "rules/BoardTypes.h"
#include "rules/RulesTypes.h"

class StackBoard;
class StackLayer;
class WaveMotion;

// A plate on the board with its stack of cake layers, bottom layer first. The layer of stack order k rests
// at height stackOffset * (k - 1) above the ground plane.
class StackPosition final : public LayerPlate {
  public:
    // A layer flies at this speed to a point this far above its resting point, then drops onto it.
    static constexpr float FLIGHT_SPEED = 10.0f;
    static constexpr float FLIGHT_RISE = 0.5f;
    static constexpr double LANDING_DURATION = 0.2;
    // A layer that lands above a gap the plate closed while it arrived settles into place over this time.
    static constexpr double LATE_SETTLE_DURATION = 0.1;
    // On landing the layer swells by this much on each axis and settles back, each way over the given time.
    static constexpr float LANDING_SWELL = 0.2f;
    static constexpr double LANDING_SWELL_DURATION = 0.1;
    // The most layers a plate holds comfortably: with more, these bottom ones are blocked and it wobbles.
    static constexpr int MAX_COMFORTABLE_LAYERS = rules::MAX_COMFORTABLE_LAYERS;
    static constexpr double WOBBLE_DELAY = 0.5;
    static constexpr double WOBBLING_SIGN_SECONDS = 1.0;
    // After a layer is taken off, when the plate checks whether its overflow is over.
    static constexpr double CHECK_STACK_DELAY = 0.1;
    // While a multi-layer move is adding its layers, how long the cake check waits.
    static constexpr double DEFERRED_CHECK_DELAY = 0.2;
    // A merge, from the moment its three layers are found: the top one, then the middle one, play their
    // merge animation; the bottom one becomes a candy layer; the upper two go and the layers above close up.
    static constexpr double MERGE_TOP_DELAY = 0.1;
    static constexpr double MERGE_MIDDLE_DELAY = 0.2;
    static constexpr double MERGE_UPGRADE_DELAY = 0.3;
    static constexpr double MERGE_REMOVE_DELAY = 1.0;
    // At most this many layers are removed between two compactions.
    static constexpr std::int32_t MAX_MERGE_REMOVALS = 2;
    // A finished cake: the wave along it starts this long after the check, and the finished-cake object is
    // made HAND_OVER_DELAY after that.
    static constexpr double ICING_WAVE_DELAY = 0.2;
    static constexpr double HAND_OVER_DELAY = 1.0;
    static constexpr double ICING_ROUTINE_TAIL = 0.1;

    // The plate's index in its level's stackPositions; the completion test returns it.
    std::int32_t stackPositionID = 0;
    // The level among the plate's parents.
    engine::Ref<StackBoard> level;
    // The stack, bottom layer first.
    std::vector<engine::Ref<StackLayer>> stackLayers;
    // Set by the scene only.
    std::vector<engine::Ref<StackLayer>> lockedLayers;
    std::vector<engine::Ref<StackLayer>> beeLayers;
    // Vertical distance between stacked layers, from gameplaySettingsSO.
    float stackOffset = CAKE_LAYER_HEIGHT;
    std::shared_ptr<const GameplaySettingsSO> gameplaySettingsSO;
    // The plate's wobble driver.
    engine::Ref<WaveMotion> waveMotion;
    // The overload sign.
    engine::Ref<engine::GameObject> lockedCanvas;
    // When false the plate never merges.
    bool mergeEnabled = true;
    // The finished-cake object made when the plate completes a cake.
    engine::ObjectTemplate cakeCompleteTemplate;
    // Set by the scene only.
    bool addingToStack = false;
    // Layers removed by the merge in progress: at most 2 until its compaction.
    std::int32_t mergedAmount = 0;
    // True while the plate may still complete a cake.
    bool _isStackCompleteAvailable = true;
    // The plate's own tap target.
    engine::Ref<engine::Collider> stackPositionCollider;

    // Authoring form of putting a layer on top: at once, no flight, merge or completion. The layer goes to
    // the plate's position raised by stackOffset per layer already on it, and takes the plate and the new
    // count as its stack order.
    void AddToStackEditor(StackLayer& newLayer);
    // Puts a layer on top during play: it flies over, lands with a bounce and may merge; an over-full plate
    // blocks its bottom layers and wobbles; then the level checks for cakes (deferred while a multi-layer
    // move is still adding its layers).
    void AddToStack(StackLayer& newLayer);
    // Takes the layer off without renumbering; CheckStackPosition follows CHECK_STACK_DELAY later.
    void RemoveFromStack(StackLayer& stackLayer) override;
    // A merge's removal: takes the layer off and destroys it, while the merge in progress has removed fewer
    // than MAX_MERGE_REMOVALS (each logged as an error line with the count so far); always renumbers.
    void RemoveAndUpdateStack(StackLayer& stackLayer);
    // Every layer's stack order becomes its index + 1.
    void UpdateStack();

    std::int32_t GetStackLayerAmount() const { return static_cast<std::int32_t>(stackLayers.size()); }
    // The stack itself, not a copy.
    std::vector<engine::Ref<StackLayer>>& GetStackLayers() { return stackLayers; }
    const std::vector<engine::Ref<StackLayer>>& GetStackLayers() const override { return stackLayers; }
    // A new list of the layers from index layerOrder to the top: called with a layer's stack order - 1, the
    // layer and every layer above it.
    std::vector<engine::Ref<StackLayer>> GetLayersAbove(std::int32_t layerOrder) const;
    void RemoveLayersAbove(std::int32_t layerOrder);
    // Ends an overflow once the plate holds MAX_COMFORTABLE_LAYERS or fewer: the wobble stops and every
    // layer can be picked again.
    void CheckStackPosition();
    // Switches every layer's collider.
    void ChangeStackLayersStatus(bool status);
    // The level's cake check, unless a multi-layer move is still adding its layers.
    void CheckForStatusInvoke();
    // Forgets the layers (they are not touched), may complete a cake again and is tappable again.
    void ClearStackLayers();
    std::int32_t GetPositionID() const { return stackPositionID; }

    void StartWobbling();
    // Stops the wobble and hides every layer's can't-move sign holder.
    void StopWobbling();
    void DisableWobblingSign();
    // One wave up the stack, run by this plate.
    void WaveStack();
    // The layer is still flying to this plate, bouncing onto it or sliding down into its place.
    bool IsArriving(const StackLayer& layer) const override;
    // The layer is one of the three of the merge under way on this plate. Until the merge has closed up it
    // stays on the plate: lifted away, it would live on elsewhere and be merged all the same.
    bool IsMerging(const StackLayer& layer) const;
    // The plate holds exactly the target's cake, as the rules core compares them.
    bool HoldsCakeOf(const LevelTarget& levelTarget) const;
    // Where the layer rests now: the plate's horizontal position at the height of its place in the stack;
    // the fallback when it is not on the plate.
    glm::vec3 RestingPointOf(const StackLayer& layer, const glm::vec3& fallback) const;

    // Cake completion.

    // The cake of the target is finished on the plate, as the level's check found: the plate stops
    // completing until it is cleared, its colliders go off, what was lifted from it goes back, the icing
    // routine starts with the target's order card and the screens' order update starts on the plate.
    void FinishCake(const LevelTarget& levelTarget);
    // The finishing of a completed cake, from the moment of the check: the layers are marked finished at
    // once; at ICING_WAVE_DELAY a wave runs up the stack and the order card (when there is one) starts to
    // fill, and HAND_OVER_DELAY after that the finished-cake object takes the cake over.
    engine::Routine AnimateIcingRoutine(std::function<void()> fillOrder);

    // Authoring refresh: finds the level among the parents and takes the layer height from the settings.
    void Validate();

    // The plate the layer was last added to, while it stands; null otherwise.
    static StackPosition* Of(const StackLayer& layer);

  private:
    // The layer at an index of the stack, or null when there is none (any more).
    StackLayer* LayerAt(std::int32_t index) const;
    // The rules core's over-full rule after a layer has been put on top; a plate that blocks its bottom
    // layers shows their signs and wobbles a moment later.
    void ApplyOverflowRule();
    // Every layer takes the pickable flag the rules core left on its place.
    void TakePickable(const rules::Plate& plate);
    void StartLanding(StackLayer& layer, const glm::vec3& restingPoint);
    void FinishLanding(StackLayer& layer);
    // A layer whose place moved down while it bounced (the plate closed up under it) slides there; it counts
    // as arriving until it rests in its place.
    void SettleIntoPlace(StackLayer& layer);
    // The merge test run when a layer's landing swell ends: the rules core's, on the plate as it stands.
    void TryMerge();
    // The plate as the rules core plays it, its layers named by their place; a layer gone from the scene
    // matches nothing.
    rules::Plate RulesPlate() const;
    // The layer at the index when it is that part of the merge in progress (0 = bottom), else null; always
    // null once the plate has finished a cake.
    StackLayer* MergingLayerAt(std::int32_t index, std::size_t part) const;
    void RemoveMergedLayers(std::int32_t start);
    // Closes the gap the two removed layers of a merge left: once `delay` has passed, every layer from index
    // moveLayerID - 1 up moves down.
    engine::Routine MoveStackDown(std::int32_t moveLayerID, double delay);
    void RunCakeCheck();
    // Makes the finished-cake object on the plate and hands it the cake.
    void HandOverCake(bool isLastCake);
    static bool IsMultiLayerMoveRunning();

    // The three layers of the merge in progress, bottom first, until its compaction; empty when none runs.
    std::vector<engine::Ref<StackLayer>> mergingLayers_;
    // Layers flying to, bouncing onto or settling on this plate: a close-up leaves them alone, and they come
    // to rest where their place in the stack is by then.
    std::vector<engine::Ref<StackLayer>> arrivingLayers_;
};
