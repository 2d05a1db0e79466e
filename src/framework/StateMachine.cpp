/*
 * Ticks the current state on each update and switches when the Tick names a different type. The
 * machine owns its states in availableStates_, and currentState_ is a bare pointer into that set,
 * so replacing the set also clears the pointer. A Tick or a handler may replace the set while one
 * of its states is still running; the old states then wait in replacedStates_, and statesVersion_
 * tells Update to drop the Tick's answer.
 */
#include "framework/StateMachine.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "framework/TypeName.h"

namespace Kestrel::Pattern {

// A counted scope, because uses nest: a Tick that leads to a switch takes the count from 1 to 2
// while the handlers run, then back to 1 and 0. The replaced states are destroyed at 0, also when
// a Tick or handler throws.
class StateMachine::StatesInUse {
  public:
    explicit StatesInUse(StateMachine& machine) : machine_(machine) { ++machine_.statesInUse_; }
    StatesInUse(const StatesInUse&) = delete;
    StatesInUse& operator=(const StatesInUse&) = delete;
    ~StatesInUse() {
        if (--machine_.statesInUse_ == 0) {
            machine_.replacedStates_.clear();
        }
    }

  private:
    StateMachine& machine_;
};

void StateMachine::SetStates(std::vector<std::unique_ptr<BaseState>> states) {
    for (auto it = states.begin(); it != states.end(); ++it) {
        if (*it == nullptr) {
            throw std::invalid_argument("StateMachine::SetStates: a state is null");
        }
        const BaseState& state = **it;
        const std::type_index type = typeid(state);
        if (std::any_of(states.begin(), it, [&](const auto& earlier) {
                const BaseState& other = *earlier;
                return typeid(other) == type;
            })) {
            throw std::invalid_argument("StateMachine::SetStates: two states of type " +
                                        TypeName::Full(type));
        }
    }
    // Moving the pointers leaves the state objects where they are, so a running Tick keeps a valid
    // `this`. With nothing in use, the assignment below destroys the old states at once.
    if (statesInUse_ > 0) {
        for (std::unique_ptr<BaseState>& replaced : availableStates_) {
            replacedStates_.push_back(std::move(replaced));
        }
    }
    availableStates_ = std::move(states);
    ++statesVersion_;
    currentState_ = nullptr;
    reportedNoStates_ = false;
}

void StateMachine::SwitchToNewState(std::type_index nextState) {
    BaseState& state = StateOfType(nextState);
    currentState_ = &state;
    RaiseStateChanged(state);
}

void StateMachine::SetCurrentState(std::type_index state) {
    currentState_ = &StateOfType(state);
}

StateMachine::HandlerId StateMachine::AddStateChangedHandler(StateChangedHandler handler) {
    const HandlerId id = nextHandlerId_++;
    stateChangedHandlers_.emplace_back(id, std::move(handler));
    return id;
}

bool StateMachine::RemoveStateChangedHandler(HandlerId id) {
    return std::erase_if(stateChangedHandlers_, [id](const auto& entry) { return entry.first == id; }) > 0;
}

void StateMachine::Update() {
    if (currentState_ == nullptr) {
        if (availableStates_.empty()) {
            // Once per empty set of states, not every frame.
            if (!reportedNoStates_) {
                reportedNoStates_ = true;
                engine().log().Error("StateMachine on " + gameObject().name() + " has no states to run");
            }
            return;
        }
        currentState_ = availableStates_.front().get();
    }
    const StatesInUse inUse(*this);
    BaseState& ticking = *currentState_;
    const std::type_index tickingType = typeid(ticking);
    const std::uint64_t versionBefore = statesVersion_;
    const std::optional<std::type_index> next = ticking.Tick();
    if (statesVersion_ != versionBefore) {
        return;
    }
    // Compared with the state that ticked, not with currentState_, which the Tick may have changed
    // itself. Naming its own type means staying, so no event is raised.
    if (next.has_value() && *next != tickingType) {
        SwitchToNewState(*next);
    }
}

BaseState& StateMachine::StateOfType(std::type_index type) const {
    // Matches the exact dynamic type: asking for a base class of a state does not find it.
    const auto found = std::find_if(availableStates_.begin(), availableStates_.end(),
                                    [&](const auto& state) { return typeid(*state) == type; });
    if (found == availableStates_.end()) {
        throw std::out_of_range("StateMachine has no state of type " + TypeName::Full(type));
    }
    return **found;
}

void StateMachine::RaiseStateChanged(BaseState& state) {
    // A handler may add or remove handlers; this switch reaches the ones registered when it happened.
    const StatesInUse inUse(*this);
    const auto handlers = stateChangedHandlers_;
    for (const auto& entry : handlers) {
        entry.second(state);
    }
}

}  // namespace Kestrel::Pattern
