#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "framework/BaseState.h"

namespace Kestrel::Pattern {

// Runs one state at a time from a set of states keyed by their type. On its first update it starts with the
// first state added; from then on it changes state only when the current state's Tick names another type.
class StateMachine : public engine::Component {
  public:
    using StateChangedHandler = std::function<void(BaseState&)>;
    using HandlerId = std::uint64_t;

    // Replaces the states, keyed by each one's own type, in this order. A null state or two states of the
    // same type throw std::invalid_argument and leave the machine as it was. The current state goes with the
    // old ones, so the next update starts again with the first new state, without an event. Called from a
    // Tick or an OnStateChanged handler, the old states last until that call is over, and what the Tick
    // returns is ignored.
    void SetStates(std::vector<std::unique_ptr<BaseState>> states);

    // Makes the state of this type current and raises OnStateChanged with it. Throws std::out_of_range when
    // no state of that type was set.
    void SwitchToNewState(std::type_index nextState);

    // Null until the first update chose the first state.
    BaseState* CurrentState() const { return currentState_; }
    // Makes the state of this type current without raising OnStateChanged; throws like SwitchToNewState.
    void SetCurrentState(std::type_index state);

    // OnStateChanged: runs with the new state after every switch.
    HandlerId AddStateChangedHandler(StateChangedHandler handler);
    // Returns false when no handler has that id (already removed, or never added).
    bool RemoveStateChangedHandler(HandlerId id);

  protected:
    void Update() override;

  private:
    // Held while a Tick or the handlers run: states replaced meanwhile are kept until it is let go.
    class StatesInUse;

    BaseState& StateOfType(std::type_index type) const;
    void RaiseStateChanged(BaseState& state);

    std::vector<std::unique_ptr<BaseState>> availableStates_;
    std::vector<std::unique_ptr<BaseState>> replacedStates_;
    int statesInUse_ = 0;
    std::uint64_t statesVersion_ = 0;
    BaseState* currentState_ = nullptr;
    std::vector<std::pair<HandlerId, StateChangedHandler>> stateChangedHandlers_;
    HandlerId nextHandlerId_ = 1;
    bool reportedNoStates_ = false;
};

}  // namespace Kestrel::Pattern
