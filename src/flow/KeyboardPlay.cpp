/*
 * Moves a focus over the plates and layers of the current level and turns Enter or Space into a
 * queued touch. Update passes the pressed keys to HandleKey, which steps the focus or taps it;
 * LateUpdate then places the ring on whatever is in focus. The focus is kept as two numbers, a
 * plate index and a stack order, and looked up afresh at each use, so layers that move or vanish
 * leave no stale pointer. FocusedCollider serves both the tap and the ring, so the two agree on
 * the target.
 */
#include "flow/KeyboardPlay.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "board/ClickChecker.h"
#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Camera.h"
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/FingerReach.h"
#include "engine/physics/CylinderCollider.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"

namespace {

// Null while the game manager, the level manager or the level itself is absent, so callers can
// test one pointer.
Level* CurrentLevel() {
    const GameManager* game = GameManager::instance();
    const Kestrel::LevelManager* levels = game != nullptr ? game->levelManager.get() : nullptr;
    return levels != nullptr ? levels->GetCurrentLevel() : nullptr;
}

// The ring's size for a target: a little wider than a cylinder, the board's layer width for anything else.
constexpr float DEFAULT_RING_RADIUS = 0.55f;
// Added to the target's radius in PlaceRing: the default of 0.55 gives a ring of 0.61.
constexpr float RING_GAP = 0.06f;

}  // namespace

StackPosition* KeyboardPlay::FocusedPlate() const {
    const Level* level = CurrentLevel();
    if (level == nullptr || focusedPlate < 0 ||
        static_cast<std::size_t>(focusedPlate) >= level->stackPositions.size()) {
        return nullptr;
    }
    return level->stackPositions[static_cast<std::size_t>(focusedPlate)].get();
}

// Null means either that the plate itself is in focus or that no layer has the focused order any
// more. FocusedCollider treats both alike and falls back to the plate.
StackLayer* KeyboardPlay::FocusedLayer() const {
    const StackPosition* plate = FocusedPlate();
    if (plate == nullptr || focusedOrder == PLATE_ITSELF) {
        return nullptr;
    }
    // Where a lock group's lift has left two layers with one order, the lower one, as a finger would meet.
    for (const engine::Ref<StackLayer>& layer : plate->GetStackLayers()) {
        if (layer && layer->GetStackOrder() == focusedOrder) {
            return layer.get();
        }
    }
    return nullptr;
}

bool KeyboardPlay::Listening() const {
    const ClickChecker* taps = clickChecker.get();
    return taps != nullptr && taps->isActiveAndEnabled() && CurrentLevel() != nullptr;
}

void KeyboardPlay::Update() {
    if (!Listening()) {
        return;
    }
    for (const engine::Key key : engine().keyboard().pressed()) {
        HandleKey(key);
    }
}

void KeyboardPlay::LateUpdate() {
    PlaceRing();
}

void KeyboardPlay::HandleKey(engine::Key key) {
    switch (key) {
        case engine::Key::Left:
            StepPlate(-1);
            break;
        case engine::Key::Right:
        case engine::Key::Tab:
            StepPlate(1);
            break;
        case engine::Key::Up:
            StepLayer(1);
            break;
        case engine::Key::Down:
            StepLayer(-1);
            break;
        case engine::Key::Enter:
        case engine::Key::Space:
            TapFocus();
            break;
        case engine::Key::Escape:
            break;
    }
}

// Returns indices into level.stackPositions, not positions on screen. Empty slots and inactive
// plates are left out, so each index returned leads to a plate.
std::vector<int> KeyboardPlay::PlatesLeftToRight(const Level& level) const {
    const engine::Camera* camera = engine::Camera::main();
    struct Placed {
        int index;
        glm::vec2 screen;
    };
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < level.stackPositions.size(); ++i) {
        const StackPosition* plate = level.stackPositions[i].get();
        if (plate == nullptr || !plate->gameObject().activeInHierarchy()) {
            continue;
        }
        const glm::vec3 world = plate->transform().position();
        // Without a main camera the plates are ordered by their world x and z instead.
        placed.push_back({static_cast<int>(i), camera != nullptr
                                                   ? glm::vec2(camera->WorldToScreenPoint(world))
                                                   : glm::vec2(world.x, world.z)});
    }
    // Left to right by whole pixels; plates one above the other, the upper one first, as a page is read.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        // Rounding keeps tiny differences from splitting a column: 99.8 and 100.2 both become 100,
        // and the larger y then goes first.
        const long columnA = std::lround(a.screen.x);
        const long columnB = std::lround(b.screen.x);
        return columnA != columnB ? columnA < columnB : a.screen.y > b.screen.y;
    });
    std::vector<int> order;
    order.reserve(placed.size());
    for (const Placed& plate : placed) {
        order.push_back(plate.index);
    }
    return order;
}

// Needs a current level, since the pointer is used without a test. Update makes sure of that
// through Listening() before it handles keys.
void KeyboardPlay::StepPlate(int direction) {
    const Level* level = CurrentLevel();
    const std::vector<int> order = PlatesLeftToRight(*level);
    if (order.empty()) {
        return;
    }
    const auto at = std::find(order.begin(), order.end(), focusedPlate);
    const int count = static_cast<int>(order.size());
    int next = 0;
    // With no plate in focus, or one that is no longer listed, a step right starts at the leftmost
    // plate and a step left at the rightmost.
    if (at == order.end()) {
        next = direction > 0 ? 0 : count - 1;
    } else {
        // Adding count keeps the remainder from going negative: from place 0 of 4, a step of -1
        // gives (0 - 1 + 4) % 4 = 3.
        next = (static_cast<int>(at - order.begin()) + direction + count) % count;
    }
    // Must be set before the next statement, which looks the plate up through it. The lookup
    // cannot be null here, because the order holds no empty slots.
    focusedPlate = order[static_cast<std::size_t>(next)];
    // A new plate shows its top layer first: the one a lift or a drop usually wants.
    focusedOrder = FocusedPlate()->GetStackLayerAmount();
}

void KeyboardPlay::StepLayer(int direction) {
    const StackPosition* plate = FocusedPlate();
    // With nothing in focus, the first press of Up or Down just picks the leftmost plate.
    if (plate == nullptr) {
        StepPlate(1);
        return;
    }
    // The ends hold and do not wrap. On a plate of three layers, Up from 3 stays at 3, and Down
    // from 1 reaches 0, the plate itself. An order left too high by removed layers is pulled back
    // into range too.
    focusedOrder = std::clamp(focusedOrder + direction, PLATE_ITSELF, plate->GetStackLayerAmount());
}

const engine::Collider* KeyboardPlay::FocusedCollider() const {
    if (const StackLayer* layer = FocusedLayer()) {
        return layer->layerCollider.get();
    }
    const StackPosition* plate = FocusedPlate();
    return plate != nullptr ? plate->stackPositionCollider.get() : nullptr;
}

void KeyboardPlay::TapFocus() {
    // The first press only brings a plate into focus; tapping it takes a second one.
    if (FocusedPlate() == nullptr) {
        StepPlate(1);
        return;
    }
    const engine::Collider* target = FocusedCollider();
    const std::optional<glm::vec2> point =
        target != nullptr ? engine::FingerReach::PointOn(engine(), *target) : std::nullopt;
    if (!point) {
        engine().log().Info("Keyboard: what is in focus cannot be reached on the screen now");
        return;
    }
    engine::TouchInput& touch = engine().touch();
    // All three events share one finger number and one point, so the press and release do not read
    // as a drag.
    touch.QueuePointerEvent(KEY_FINGER, engine::PointerPhase::Move, *point);
    touch.QueuePointerEvent(KEY_FINGER, engine::PointerPhase::Down, *point);
    touch.QueuePointerEvent(KEY_FINGER, engine::PointerPhase::Up, *point);
}

void KeyboardPlay::PlaceRing() {
    engine::GameObject* ring = focusRing.get();
    if (ring == nullptr) {
        return;
    }
    // The ring hides both when play is not listening and when the focus has no collider.
    const engine::Collider* target = Listening() ? FocusedCollider() : nullptr;
    if (target == nullptr) {
        ring->SetActive(false);
        return;
    }
    const auto* cylinder = dynamic_cast<const engine::CylinderCollider*>(target);
    // Takes the collider's own radius into world size by the x scale alone, which suits targets
    // scaled evenly across. A radius of 0.5 at scale 1.2 gives 0.6, and a ring of 0.66 with the
    // gap.
    const float radius =
        cylinder != nullptr ? cylinder->radius() * target->transform().lossyScale().x : DEFAULT_RING_RADIUS;
    const glm::vec3 center =
        target->transform().TransformPoint(cylinder != nullptr ? cylinder->center() : glm::vec3(0.0f));
    ring->transform().SetPosition(center);
    ring->transform().SetLocalScale(glm::vec3(radius + RING_GAP));
    ring->SetActive(true);
}
