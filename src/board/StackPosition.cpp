/*
 * Runs one plate of the board: it takes layers in, merges runs of them and turns a finished stack
 * into a cake. AddToStack flies a layer in, StartLanding and its callbacks bring it to rest, and
 * the landing's swell calls TryMerge, whose delayed steps upgrade one layer, remove the two above
 * and close the gap. The rules judge the snapshot that RulesPlate builds, and TakePickable copies
 * their flags back by index. stackLayers runs from bottom to top, and a layer's order is given as
 * its index plus one. FinishCake stops merge steps until ClearStackLayers reopens the plate.
 */
#include "board/StackPosition.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "board/BoardEvents.h"
#include "board/CakeEnding.h"
#include "board/LevelBoardState.h"
#include "board/LiftedLayers.h"
#include "board/StackBoard.h"
#include "board/StackLayer.h"
#include "board/TutorialSteps.h"
#include "board/WaveMotion.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/curves/EaseTypes.h"
#include "engine/tween/Tweens.h"
#include "rules/CompletionRules.h"
#include "rules/StackRules.h"

namespace {

// Heights closer than this count as the same resting height.
constexpr float SETTLED_TOLERANCE = 1e-4f;

// Compares ids and removes one entry at most; a layer that is not listed leaves the list as it
// was.
void EraseFirst(std::vector<engine::Ref<StackLayer>>& layers, const StackLayer& layer) {
    const auto found =
        std::find_if(layers.begin(), layers.end(),
                     [&layer](const engine::Ref<StackLayer>& entry) { return entry.id() == layer.id(); });
    if (found != layers.end()) {
        layers.erase(found);
    }
}

}  // namespace

// Places the layer at once, with no flight, rule check or merge. The height uses the count before
// adding and the order the count after: on three layers with an offset of 0.5, the new one goes
// 1.5 above the plate and gets order 4.
void StackPosition::AddToStackEditor(StackLayer& newLayer) {
    const glm::vec3 restingPoint =
        transform().position() + glm::vec3(0.0f, stackOffset * static_cast<float>(stackLayers.size()), 0.0f);
    newLayer.transform().SetPosition(restingPoint);
    stackLayers.emplace_back(newLayer);
    newLayer.SetStackPosition(this);
    newLayer.SetStackOrder(GetStackLayerAmount());
}

// Gives null for a layer without a holder, and also when the holder is of another kind than
// StackPosition.
StackPosition* StackPosition::Of(const StackLayer& layer) {
    return dynamic_cast<StackPosition*>(layer.GetStackPosition());
}

// Finds the nearest StackBoard up the parent chain. Clearing level first makes a plate outside any
// board forget its old one, and RunCakeCheck then does nothing. Without settings stackOffset keeps
// its value.
void StackPosition::Validate() {
    level = nullptr;
    for (engine::Transform* parent = transform().parent(); parent != nullptr; parent = parent->parent()) {
        if (auto* found = parent->gameObject().GetComponent<StackBoard>()) {
            level = found;
            break;
        }
    }
    if (gameplaySettingsSO) {
        stackOffset = gameplaySettingsSO->cakeLayerHeight;
    }
}

// The layer is listed and the rules are applied while it is still in the air, so the stack's size,
// orders and pickable flags count it from the start of its flight.
void StackPosition::AddToStack(StackLayer& newLayer) {
    // The new layer is not listed yet, so this switches off only the colliders of the layers
    // already here. FinishLanding switches them on again.
    ChangeStackLayersStatus(false);
    const glm::vec3 plate = transform().position();
    const glm::vec3 restingPoint(plate.x, stackOffset * static_cast<float>(stackLayers.size()), plate.z);
    const glm::vec3 flightEnd = restingPoint + glm::vec3(0.0f, FLIGHT_RISE, 0.0f);
    // Dividing by the speed makes a distant layer fly longer, not faster: at a speed of 10, a
    // distance of 5 takes 0.5 seconds.
    const double flightDuration =
        static_cast<double>(glm::distance(newLayer.transform().position(), flightEnd)) / FLIGHT_SPEED;
    // Tweens tied to this plate and moving the layer are dropped with either, so the callbacks may hold both.
    StackLayer* flying = &newLayer;
    engine::Tweens::Move(newLayer.transform(), flightEnd, flightDuration)
        .SetTarget(*this)
        .OnComplete([this, flying, restingPoint] { StartLanding(*flying, restingPoint); });

    stackLayers.emplace_back(newLayer);
    // Until SettleIntoPlace takes the layer off this list, MoveStackDown leaves it alone, so the
    // two do not move it at the same time.
    arrivingLayers_.emplace_back(newLayer);
    newLayer.SetStackPosition(this);
    newLayer.SetStackOrder(GetStackLayerAmount());
    newLayer.ChangeCakeOutlineStatus(false);
    ApplyOverflowRule();

    if (IsMultiLayerMoveRunning()) {
        Invoke("CheckForStatusInvoke", DEFERRED_CHECK_DELAY, &StackPosition::CheckForStatusInvoke);
    } else {
        RunCakeCheck();
    }
}

// The rules change only the snapshot. TakePickable runs before the early return, so the layers get
// fresh flags even when nothing is blocked.
void StackPosition::ApplyOverflowRule() {
    rules::Plate plate = RulesPlate();
    const rules::OverflowOutcome outcome = rules::ApplyOverflowRule(plate);
    TakePickable(plate);
    if (!outcome.blocked) {
        return;
    }
    Invoke("StartWobbling", WOBBLE_DELAY, &StackPosition::StartWobbling);
    for (std::size_t i = 0; i < plate.layers.size(); ++i) {
        StackLayer* layer = stackLayers[i].get();
        if (layer != nullptr && !plate.layers[i].canBePicked) {
            layer->ShowCantMoveVisuals();
        }
    }
    Invoke("DisableWobblingSign", WOBBLING_SIGN_SECONDS, &StackPosition::DisableWobblingSign);
}

// The plate must come from RulesPlate for the stack as it is now. That keeps a slot even for a
// gone layer, so index i means the same layer in both; a plate taken before a removal would index
// past the end of stackLayers.
void StackPosition::TakePickable(const rules::Plate& plate) {
    for (std::size_t i = 0; i < plate.layers.size(); ++i) {
        if (StackLayer* layer = stackLayers[i].get()) {
            layer->CanBePicked(plate.layers[i].canBePicked);
        }
    }
}

// Starts two tweens side by side: the bouncing drop, which ends in FinishLanding, and a swell,
// which calls TryMerge at its peak as the shrink begins. The merge test therefore depends on the
// swell's duration, not on the end of the drop.
void StackPosition::StartLanding(StackLayer& layer, const glm::vec3& restingPoint) {
    StackLayer* landing = &layer;
    // The target is worked out again because a merge may have closed up during the flight: a layer
    // sent to index 5 lands at index 3 once two layers below it have gone.
    engine::Tweens::Move(layer.transform(), RestingPointOf(layer, restingPoint), LANDING_DURATION)
        .SetEase(engine::Ease::OutBounce)
        .SetTarget(*this)
        .OnComplete([this, landing] { FinishLanding(*landing); });

    // The plate's scale, not the layer's: a landed layer takes the plate's (unit) scale.
    const glm::vec3 plateScale = transform().localScale();
    engine::Transform* swelling = &layer.transform();
    engine::Tweens::Scale(layer.transform(), plateScale + LANDING_SWELL, LANDING_SWELL_DURATION)
        .SetTarget(*this)
        .OnComplete([this, swelling, plateScale] {
            engine::Tweens::Scale(*swelling, plateScale, LANDING_SWELL_DURATION).SetTarget(*this);
            TryMerge();
        });
}

// Enables the whole stack, not just this layer, so with several layers in the air the first to
// land does it for the others too.
void StackPosition::FinishLanding(StackLayer& layer) {
    ChangeStackLayersStatus(true);
    layer.StartCoroutine("PlayPoofParticles", layer.PlayPoofParticles());
    SettleIntoPlace(layer);
}

// Repeats until the layer is where its index puts it, looking the index up on each pass because
// layers below may go while the tween runs. A layer no longer in the stack gets its own position
// as the resting point, so the difference is 0 and it leaves the arriving list at once.
void StackPosition::SettleIntoPlace(StackLayer& layer) {
    const glm::vec3 restingPoint = RestingPointOf(layer, layer.transform().position());
    if (std::abs(layer.transform().position().y - restingPoint.y) <= SETTLED_TOLERANCE) {
        EraseFirst(arrivingLayers_, layer);
        return;
    }
    StackLayer* settling = &layer;
    engine::Tweens::Move(layer.transform(), restingPoint, LATE_SETTLE_DURATION)
        .SetTarget(*this)
        .OnComplete([this, settling] { SettleIntoPlace(*settling); });
}

void StackPosition::TryMerge() {
    const rules::Plate plate = RulesPlate();
    // Every landing tests the stack, so the layers of a group, or a layer dropped on top while a merge runs,
    // find the run that is already merging. Merging it again would, after the first merge has closed up,
    // remove and lower layers that were never part of the run.
    if (!rules::CanMerge(plate) || !mergingLayers_.empty()) {
        return;
    }
    const rules::LayerRun run = rules::FindFirstThreeConsecutiveNumbers(plate.layers);
    if (!run.found) {
        return;
    }
    const std::int32_t start = run.start;
    // run.end is inclusive, hence the + 1. The list runs from bottom to top: for a run from 2 to
    // 4, part 0 is the layer at index 2, which is upgraded, and parts 1 and 2 are those at 3 and
    // 4, which are removed.
    mergingLayers_.assign(stackLayers.begin() + start, stackLayers.begin() + run.end + 1);
    // Each step finds its layer by index when it runs, and acts only if the merge's layer is still there.
    engine::Tweens::DelayedCall(*this, MERGE_TOP_DELAY, [this, start] {
        if (StackLayer* top = MergingLayerAt(start + 2, 2)) {
            top->PlayMergeAnimation();
        }
    });
    engine::Tweens::DelayedCall(*this, MERGE_MIDDLE_DELAY, [this, start] {
        if (StackLayer* middle = MergingLayerAt(start + 1, 1)) {
            middle->PlayMergeAnimation();
        }
    });
    engine::Tweens::DelayedCall(*this, MERGE_UPGRADE_DELAY, [this, start] {
        if (StackLayer* bottom = MergingLayerAt(start, 0)) {
            bottom->UpgradeLayer();
            if (BoardEvents* events = BoardEvents::instance()) {
                events->PlayMergeSound();
            }
        }
    });
    // The removal finds its layers through mergingLayers_, which MoveStackDown clears after the
    // same delay, so the removal has to come first.
    engine::Tweens::DelayedCall(*this, MERGE_REMOVE_DELAY, [this, start] { RemoveMergedLayers(start); });
    StartCoroutine(MoveStackDown(start + 2, MERGE_REMOVE_DELAY));
}

void StackPosition::RemoveMergedLayers(std::int32_t start) {
    // The two layers above the upgraded one: the second is at the same index once the first has gone.
    if (StackLayer* middle = MergingLayerAt(start + 1, 1)) {
        RemoveAndUpdateStack(*middle);
    }
    if (StackLayer* top = MergingLayerAt(start + 1, 2)) {
        RemoveAndUpdateStack(*top);
    }
}

engine::Routine StackPosition::MoveStackDown(std::int32_t moveLayerID, double delay) {
    co_await engine::WaitForSeconds{delay};
    // Both resets come before the early return, so a cake finished during the merge does not leave
    // the plate stuck: a full mergedAmount would stop later removals, and a filled mergingLayers_
    // would make TryMerge return every time.
    mergedAmount = 0;
    mergingLayers_.clear();
    // A cake finished while the merge was under way kept its layers, so there is no gap to close.
    if (!_isStackCompleteAvailable) {
        co_return;
    }
    // Begins just above the upgraded layer: for a run starting at 2, moveLayerID is 4 and i starts
    // at 3, where the first layer over the gap now sits. Arriving layers are left to
    // SettleIntoPlace.
    for (std::int32_t i = std::max(moveLayerID - 1, 0); i < GetStackLayerAmount(); ++i) {
        StackLayer* above = LayerAt(i);
        if (above != nullptr && !IsArriving(*above)) {
            above->MoveDown();
        }
    }
}

// Follows the layer's current index: index 3 with an offset of 0.5 rests at height 1.5. Only x and
// z come from the plate. The fallback serves a layer that has left the stack.
glm::vec3 StackPosition::RestingPointOf(const StackLayer& layer, const glm::vec3& fallback) const {
    for (std::size_t i = 0; i < stackLayers.size(); ++i) {
        if (stackLayers[i].get() == &layer) {
            const glm::vec3 plate = transform().position();
            return {plate.x, stackOffset * static_cast<float>(i), plate.z};
        }
    }
    return fallback;
}

bool StackPosition::IsArriving(const StackLayer& layer) const {
    return std::any_of(arrivingLayers_.begin(), arrivingLayers_.end(),
                       [&](const engine::Ref<StackLayer>& arriving) { return arriving.get() == &layer; });
}

// A layer counts as merging from the moment TryMerge lists its run until MoveStackDown clears the
// list.
bool StackPosition::IsMerging(const StackLayer& layer) const {
    return std::any_of(mergingLayers_.begin(), mergingLayers_.end(),
                       [&](const engine::Ref<StackLayer>& merging) { return merging.get() == &layer; });
}

// Takes the layer off the list without destroying it or renumbering the rest. The check of the
// remaining stack follows after a delay, whereas RemoveAndUpdateStack makes it at once.
void StackPosition::RemoveFromStack(StackLayer& stackLayer) {
    EraseFirst(stackLayers, stackLayer);
    Invoke("CheckStackPosition", CHECK_STACK_DELAY, &StackPosition::CheckStackPosition);
}

// Destroys a merged layer, at most MAX_MERGE_REMOVALS times before MoveStackDown resets the count.
// Past that limit it only renumbers the stack.
void StackPosition::RemoveAndUpdateStack(StackLayer& stackLayer) {
    if (mergedAmount < MAX_MERGE_REMOVALS) {
        engine().log().Error("Remove and update stack " + std::to_string(mergedAmount));
        ++mergedAmount;
        // The entry goes first, so CheckStackPosition judges the shorter stack and the list keeps
        // no destroyed layer. The stackLayer reference must not be used once its object is
        // destroyed below.
        EraseFirst(stackLayers, stackLayer);
        CheckStackPosition();
        if (engine::Collider* collider = stackLayer.layerCollider.get()) {
            engine().DestroyImmediate(*collider);
        }
        engine().DestroyImmediate(stackLayer.gameObject());
    }
    UpdateStack();
}

// Restores order as index plus one after a removal; GetLayersAbove and RemoveLayersAbove depend on
// that numbering.
void StackPosition::UpdateStack() {
    for (std::size_t i = 0; i < stackLayers.size(); ++i) {
        if (StackLayer* layer = stackLayers[i].get()) {
            layer->SetStackOrder(static_cast<std::int32_t>(i) + 1);
        }
    }
}

// Orders start at 1, so a layer's order is also the index of the one above it: order 2 in a stack
// of five gives indices 2 to 4. The clamp makes 0 or less return the whole stack and an order past
// the top return nothing.
std::vector<engine::Ref<StackLayer>> StackPosition::GetLayersAbove(std::int32_t layerOrder) const {
    const std::int32_t from = std::clamp(layerOrder, 0, GetStackLayerAmount());
    return {stackLayers.begin() + from, stackLayers.end()};
}

// Drops the same layers that GetLayersAbove returns for this order, so fetch them first if they
// are still needed. It neither renumbers nor calls CheckStackPosition.
void StackPosition::RemoveLayersAbove(std::int32_t layerOrder) {
    const std::int32_t from = std::clamp(layerOrder, 0, GetStackLayerAmount());
    stackLayers.erase(stackLayers.begin() + from, stackLayers.end());
}

void StackPosition::CheckStackPosition() {
    rules::Plate plate = RulesPlate();
    rules::CheckStackPosition(plate);
    // While the plate does not fit comfortably, the snapshot is discarded, and the layers keep
    // their earlier flags and go on wobbling.
    if (!rules::FitsComfortably(plate)) {
        return;
    }
    StopWobbling();
    TakePickable(plate);
}

// Disabling reaches each live layer, but enabling skips those the tutorial holds off, so a landing
// cannot release them.
void StackPosition::ChangeStackLayersStatus(bool status) {
    const TutorialSteps* tutorial = status ? TutorialSteps::instance() : nullptr;
    for (const engine::Ref<StackLayer>& layer : stackLayers) {
        if (StackLayer* live = layer.get()) {
            if (status) {
                if (tutorial == nullptr || !tutorial->HoldsOff(*live)) {
                    live->EnableCollider();
                }
            } else {
                live->DisableCollider();
            }
        }
    }
}

// Tests the move again because it may have outlasted the delay; in that case this call gives up
// without scheduling another.
void StackPosition::CheckForStatusInvoke() {
    if (!IsMultiLayerMoveRunning()) {
        RunCakeCheck();
    }
}

// Undoes FinishCake's two locks, the completion flag and the plate's collider, so the emptied
// plate can be used again. The layers are only dropped from the list, not destroyed here.
void StackPosition::ClearStackLayers() {
    stackLayers.clear();
    _isStackCompleteAvailable = true;
    if (engine::Collider* collider = stackPositionCollider.get()) {
        collider->SetEnabled(true);
    }
}

void StackPosition::StartWobbling() {
    if (WaveMotion* motion = waveMotion.get()) {
        motion->StartWobble(stackLayers);
    }
}

// Clears the locked outlines even when the plate has no WaveMotion.
void StackPosition::StopWobbling() {
    if (WaveMotion* motion = waveMotion.get()) {
        motion->StopWobble();
    }
    for (const engine::Ref<StackLayer>& layer : stackLayers) {
        if (StackLayer* live = layer.get()) {
            live->DisableLockedOutline();
        }
    }
}

void StackPosition::DisableWobblingSign() {
    if (engine::GameObject* sign = lockedCanvas.get()) {
        sign->SetActive(false);
    }
}

void StackPosition::WaveStack() {
    if (WaveMotion* motion = waveMotion.get()) {
        StartCoroutine(motion->DoSingleWave(stackLayers));
    }
}

// Builds a fresh copy, so changes the rules make to it reach the layers only through TakePickable.
// A gone layer keeps its slot to hold the indices in step; at index 2 its identifier is -3.
rules::Plate StackPosition::RulesPlate() const {
    rules::Plate plate{.layers = {}, .mergeEnabled = mergeEnabled, .mayComplete = _isStackCompleteAvailable};
    for (std::size_t i = 0; i < stackLayers.size(); ++i) {
        const auto place = static_cast<std::int32_t>(i);
        const StackLayer* layer = stackLayers[i].get();
        // A gone layer takes an identifier below every colour's, different for each.
        plate.layers.push_back(layer != nullptr ? layer->RulesLayer(place)
                                                : rules::Layer{.id = place, .layerID = -1 - place});
    }
    return plate;
}

StackLayer* StackPosition::LayerAt(std::int32_t index) const {
    if (index < 0 || index >= GetStackLayerAmount()) {
        return nullptr;
    }
    return stackLayers[static_cast<std::size_t>(index)].get();
}

// Gives the layer at index only if it is still the one recorded as that part of the merge, so a
// delayed step does nothing when the stack has shifted or the cake is finished. The null test
// comes first because two gone layers would otherwise compare equal.
StackLayer* StackPosition::MergingLayerAt(std::int32_t index, std::size_t part) const {
    if (!_isStackCompleteAvailable) {
        return nullptr;
    }
    StackLayer* layer = LayerAt(index);
    return layer != nullptr && part < mergingLayers_.size() && layer == mergingLayers_[part].get() ? layer
                                                                                                   : nullptr;
}

void StackPosition::RunCakeCheck() {
    if (StackBoard* current = level.get()) {
        current->CheckCompleteCakes();
    }
}

bool StackPosition::IsMultiLayerMoveRunning() {
    const LiftedLayers* lift = LiftedLayers::instance();
    return lift != nullptr && lift->GetStackMovingStatus();
}

void StackPosition::FinishCake(const LevelTarget& levelTarget) {
    // Set before anything else: from here on MergingLayerAt returns null and MoveStackDown moves
    // nothing, so a merge under way cannot take layers from the finished cake.
    _isStackCompleteAvailable = false;
    BoardEvents* events = BoardEvents::instance();
    // CakeFound is called now, but the callback it returns runs only after the icing delay.
    // Without BoardEvents it stays empty, which AnimateIcingRoutine tests for.
    std::function<void()> fillOrder = events != nullptr ? events->CakeFound(levelTarget.targetID) : nullptr;
    if (engine::Collider* collider = stackPositionCollider.get()) {
        collider->SetEnabled(false);
    }
    for (const engine::Ref<StackLayer>& layer : stackLayers) {
        layer->DisableCollider();
    }
    // A cake found by a deferred check may have been lifted from in the meantime.
    if (LiftedLayers* lift = LiftedLayers::instance()) {
        lift->PutBackFrom(*this);
    }
    StartCoroutine(AnimateIcingRoutine(std::move(fillOrder)));
    if (events != nullptr) {
        events->CakeIcingStarted(*this, levelTarget.targetID);
    }
}

bool StackPosition::HoldsCakeOf(const LevelTarget& levelTarget) const {
    return rules::HoldsCake(RulesPlate().layers, RulesTargetOf(levelTarget));
}

// Takes fillOrder by value so that the coroutine keeps its own copy across the wait; a reference
// could dangle once FinishCake returns.
engine::Routine StackPosition::AnimateIcingRoutine(std::function<void()> fillOrder) {
    StopWobbling();
    for (auto layer = stackLayers.rbegin(); layer != stackLayers.rend(); ++layer) {
        if (StackLayer* live = layer->get()) {
            live->DisableCollider();
            live->SetIsFinishedStackStatus(true);
        }
    }
    co_await engine::WaitForSeconds{ICING_WAVE_DELAY};

    // A layer still flying in when the cake was found switches the colliders back on as it lands.
    for (const engine::Ref<StackLayer>& layer : stackLayers) {
        if (StackLayer* live = layer.get()) {
            live->DisableCollider();
        }
    }
    WaveStack();
    if (fillOrder) {
        fillOrder();
    }
    StackBoard* current = level.get();
    // Asked after fillOrder has run and captured by value, so HandOverCake uses the answer from
    // this moment even if the board changes during the delay.
    const bool isLastCake = current != nullptr && current->IsLastCake();
    engine::Tweens::DelayedCall(*this, HAND_OVER_DELAY, [this, isLastCake] { HandOverCake(isLastCake); });
    co_await engine::WaitForSeconds{ICING_ROUTINE_TAIL};
}

// Puts the finished-cake object on the plate and passes it the stack. Without a template or a
// CakeEnding component it logs a warning and leaves the layers as they are.
void StackPosition::HandOverCake(bool isLastCake) {
    if (cakeCompleteTemplate.empty()) {
        engine().log().Warning("No finished-cake template on plate " + std::to_string(stackPositionID) +
                               "; its cake stays where it is");
        return;
    }
    engine::GameObject& finished =
        cakeCompleteTemplate.Instantiate(engine(), transform().position(), transform().rotation());
    finished.transform().SetParent(&transform(), false);
    // Resets the offset and rotation under the new parent so the cake sits exactly at the plate's
    // origin. The quaternion takes w first, so this one is the identity.
    finished.transform().SetLocalPosition(glm::vec3(0.0f));
    finished.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* cake = finished.GetComponent<CakeEnding>();
    if (cake == nullptr) {
        engine().log().Warning("The finished-cake template of plate " + std::to_string(stackPositionID) +
                               " has no CakeComplete; its cake stays where it is");
        return;
    }
    cake->Initialize(GetStackLayerAmount(), stackLayers, *this, isLastCake);
}
