#include "tools/SolutionScript.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "board/ClickChecker.h"
#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "flow/GameManager.h"
#include "mechanics/CakeComplete.h"
#include "tools/MoveText.h"

namespace torte {
namespace {

// From the check that finds a cake to its plate standing empty again: the icing's wave, the hand-over to
// the finished-cake object, its icing, and the plate cleared after the layers are hidden.
constexpr double PLATE_FREED_AFTER_CHECK =
    StackPosition::ICING_WAVE_DELAY + StackPosition::HAND_OVER_DELAY + CakeComplete::ICING_GROW_SECONDS +
    CakeComplete::ICING_SLIDE_SECONDS + CakeComplete::CLEAR_PLATE_DELAY;
// From the check that reaches the goal to the win screen.
constexpr double WIN_SCREEN_AFTER_CHECK = GameManager::WIN_DELAY + GameManager::SHOW_WIN_CANVAS_DELAY;
static_assert(SolutionScript::LIFT_WAIT >= ClickChecker::SWELL_DURATION + ClickChecker::SETTLE_DURATION &&
              SolutionScript::LIFT_WAIT >= ClickChecker::MOVE_DURATION);
// A layer that lands above a gap the plate closed while it flew settles into place once more.
constexpr double LANDED_AFTER_FLIGHT = StackPosition::LANDING_DURATION + StackPosition::LATE_SETTLE_DURATION;
// A landing tests for a merge when the landing swell turns; the merge removes two layers, and the layers
// above close up, a second later.
constexpr double MERGED_AFTER_FLIGHT = StackPosition::LANDING_SWELL_DURATION +
                                       StackPosition::MERGE_REMOVE_DELAY + StackLayer::MOVE_DOWN_DURATION +
                                       StackPosition::LATE_SETTLE_DURATION;

float RestingHeight(std::int32_t stackOrder) {
    return CAKE_LAYER_HEIGHT * static_cast<float>(stackOrder - 1);
}

const rules::Layer* FindLayer(const rules::Plate& plate, std::int32_t id) {
    const auto found = std::find_if(plate.layers.begin(), plate.layers.end(),
                                    [id](const rules::Layer& layer) { return layer.id == id; });
    return found != plate.layers.end() ? &*found : nullptr;
}

// The longest flight of the dropped layers: each flies at FLIGHT_SPEED from where it is, lifted or not yet
// (the drop may come while the lift still moves), to FLIGHT_RISE above its resting point on the target.
double LongestFlight(const rules::Plate& from, const rules::LayersDropped& dropped,
                     std::span<const glm::vec3> platePositions) {
    const glm::vec3 start = platePositions[static_cast<std::size_t>(dropped.fromPlate)];
    const glm::vec3 end = platePositions[static_cast<std::size_t>(dropped.toPlate)];
    const float across = glm::distance(glm::vec2(start.x, start.z), glm::vec2(end.x, end.z));
    double longest = 0.0;
    for (std::size_t i = 0; i < dropped.layers.size(); ++i) {
        const rules::Layer* layer = FindLayer(from, dropped.layers[i]);
        const float resting = layer != nullptr ? RestingHeight(layer->stackOrder) : 0.0f;
        const float arrival = RestingHeight(dropped.orders[i]) + StackPosition::FLIGHT_RISE;
        const float rise =
            std::max(std::abs(arrival - resting), std::abs(arrival - resting - CAKE_LAYER_HEIGHT));
        longest = std::max(longest, static_cast<double>(std::hypot(across, rise)) /
                                        static_cast<double>(StackPosition::FLIGHT_SPEED));
    }
    return longest;
}

template <class T>
const T* FindEvent(const std::vector<rules::Event>& events) {
    for (const rules::Event& event : events) {
        if (const T* found = std::get_if<T>(&event)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
bool HasEvent(const std::vector<rules::Event>& events) {
    return FindEvent<T>(events) != nullptr;
}

// Seconds rounded up to the hundredth, as the script writes them.
std::string SecondsText(double seconds) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(2);
    text << std::ceil(seconds * 100.0 - 1e-9) / 100.0;
    return text.str();
}

}  // namespace

double SolutionScript::RestSeconds(const rules::BoardState& before, const rules::Move& move,
                                   const rules::ApplyResult& result,
                                   std::span<const glm::vec3> platePositions) {
    const auto* dropped = FindEvent<rules::LayersDropped>(result.events);
    if (dropped == nullptr) {
        return WAIT_MARGIN;
    }
    const double flight =
        LongestFlight(before.plates[static_cast<std::size_t>(move.plate)], *dropped, platePositions);
    // A group's layers are added one after another, and the plate's check waits for all of them.
    const bool single = rules::Lift(before, move.plate, move.order).single;
    const double check = single ? 0.0 : StackPosition::DEFERRED_CHECK_DELAY;
    double rest = flight + LANDED_AFTER_FLIGHT;
    if (HasEvent<rules::LayersMerged>(result.events)) {
        rest = std::max(rest, flight + MERGED_AFTER_FLIGHT);
    }
    if (HasEvent<rules::CakeCompleted>(result.events)) {
        rest = std::max(rest, check + PLATE_FREED_AFTER_CHECK);
    }
    if (HasEvent<rules::Won>(result.events)) {
        rest = std::max(rest, check + WIN_SCREEN_AFTER_CHECK);
    }
    // The step is counted as the layers are put down, and the loss follows it.
    if (HasEvent<rules::Lost>(result.events)) {
        rest = std::max(rest, Level::LOSE_DELAY);
    }
    // Keys and bees need no wait: a lock opens and bees let go the moment the cake is counted, and neither
    // a flying key nor a leaving bee is in the way of a tap.
    return rest + WAIT_MARGIN;
}

std::string SolutionScript::Write(const rules::BoardState& start, std::span<const rules::Move> moves,
                                  std::span<const glm::vec3> platePositions) {
    if (platePositions.size() < start.plates.size()) {
        throw std::invalid_argument("the positions of " + std::to_string(start.plates.size()) +
                                    " plates are needed, " + std::to_string(platePositions.size()) +
                                    " are given");
    }
    std::ostringstream script;
    rules::BoardState state = start;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const rules::Move& move = moves[i];
        rules::ApplyResult result = rules::Apply(state, move);
        if (!result.Applied()) {
            throw std::invalid_argument("move " + std::to_string(i + 1) + " (" + MoveText(move) +
                                        ") cannot be made");
        }
        script << "# " << i + 1 << ". " << MoveText(move) << '\n'
               << "tap layer " << move.plate << ' ' << move.order << '\n'
               << "wait " << SecondsText(LIFT_WAIT) << '\n'
               << "tap plate " << move.target << '\n'
               << "wait " << SecondsText(RestSeconds(state, move, result, platePositions)) << '\n';
        state = std::move(result.state);
    }
    return script.str();
}

}  // namespace torte
