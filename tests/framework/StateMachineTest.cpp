/*
 * Drives a StateMachine through scripted states and checks which state is current, how often each
 * ticks and when the change event is raised. The fixture puts the machine on an actor and records
 * each announced state in `changes`; a test then fills the machine, sets what a state's Tick
 * should return and steps frames. Starting the first state and SetCurrentState are silent, while a
 * switch to another type raises the event. The later tests cover rejected state lists, replacement
 * of the states and replacement from inside the machine's own callbacks.
 */
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "framework/StateMachine.h"
#include "support/EngineTest.h"

namespace Kestrel::Pattern {
namespace {

// A state whose Tick returns whatever the test sets in `next`.
class ScriptedState : public BaseState {
  public:
    using BaseState::BaseState;

    std::optional<std::type_index> Tick() override {
        ++ticks;
        if (onTick) {
            onTick();
        }
        // Read after onTick, which may have replaced the machine's states, so this object has to
        // stay alive until Tick returns.
        return next;
    }

    // Empty means stay in the current state; a type asks the machine to switch to the state of
    // that type.
    std::optional<std::type_index> next;
    int ticks = 0;
    // Runs inside Tick, which lets a test act on the machine in the middle of its update.
    std::function<void()> onTick;
};

class Idle final : public ScriptedState {
    using ScriptedState::ScriptedState;
};
class Playing final : public ScriptedState {
    using ScriptedState::ScriptedState;
};
class Paused final : public ScriptedState {
    using ScriptedState::ScriptedState;
};

class StateMachineTest : public engine::testing::EngineTest {
  protected:
    StateMachineTest() : actor(Create("Actor")), machine(actor.AddComponent<StateMachine>()) {
        machine.AddStateChangedHandler([this](BaseState& state) { changes.push_back(&state); });
    }

    // Sets Playing then Idle, so that insertion order and not type order decides the first state.
    void SetPlayingThenIdle() {
        auto playingState = std::make_unique<Playing>(actor);
        auto idleState = std::make_unique<Idle>(actor);
        // The raw pointers are taken before the moves below hand ownership to the machine.
        playing = playingState.get();
        idle = idleState.get();
        std::vector<std::unique_ptr<BaseState>> states;
        states.push_back(std::move(playingState));
        states.push_back(std::move(idleState));
        machine.SetStates(std::move(states));
    }

    void ReplaceWithPaused() {
        std::vector<std::unique_ptr<BaseState>> states;
        states.push_back(std::make_unique<Paused>(actor));
        machine.SetStates(std::move(states));
    }

    // Declared before `machine` because members are initialised in declaration order and the
    // machine is added to this actor.
    engine::GameObject& actor;
    StateMachine& machine;
    // Neither this nor `idle` owns its state. After ReplaceWithPaused they must not be followed
    // until SetPlayingThenIdle has set them again.
    Playing* playing = nullptr;
    Idle* idle = nullptr;
    std::vector<BaseState*> changes;
};

TEST_F(StateMachineTest, FirstUpdateStartsTheFirstAddedStateWithoutAnEvent) {
    SetPlayingThenIdle();
    // Setting the states selects none of them; the first update does.
    EXPECT_EQ(machine.CurrentState(), nullptr);

    runner.StepFrame();

    EXPECT_EQ(machine.CurrentState(), playing);
    EXPECT_EQ(playing->ticks, 1);
    EXPECT_EQ(idle->ticks, 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(&playing->transform(), &actor.transform());
}

TEST_F(StateMachineTest, AStateReturningItsOwnTypeStaysCurrentWithoutAnEvent) {
    SetPlayingThenIdle();
    playing->next = typeid(Playing);

    runner.StepFrames(3);

    EXPECT_EQ(machine.CurrentState(), playing);
    EXPECT_EQ(playing->ticks, 3);
    EXPECT_TRUE(changes.empty());
}

TEST_F(StateMachineTest, ReturningAnotherTypeSwitchesAndRaisesTheEventOnce) {
    SetPlayingThenIdle();
    playing->next = typeid(Idle);

    runner.StepFrame();
    ASSERT_EQ(machine.CurrentState(), idle);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.front(), idle);
    // The switch happens in the frame where Playing returned, but Idle gets its first tick in the
    // next one, so the two frames below give it exactly 2 ticks.
    EXPECT_EQ(idle->ticks, 0);

    runner.StepFrames(2);
    EXPECT_EQ(machine.CurrentState(), idle);
    EXPECT_EQ(idle->ticks, 2);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(StateMachineTest, AnUnknownStateTypeThrowsAndLeavesTheCurrentState) {
    SetPlayingThenIdle();
    runner.StepFrame();

    // Paused was never added, so both ways of switching must throw before they touch the current
    // state or raise the event.
    EXPECT_THROW(machine.SwitchToNewState(typeid(Paused)), std::out_of_range);
    EXPECT_THROW(machine.SetCurrentState(typeid(Paused)), std::out_of_range);
    EXPECT_EQ(machine.CurrentState(), playing);
    EXPECT_TRUE(changes.empty());
}

TEST_F(StateMachineTest, SetCurrentStateSwitchesSilently) {
    SetPlayingThenIdle();
    // Called before the first update, so it also overrides the default start: Playing never ticks.
    machine.SetCurrentState(typeid(Idle));
    runner.StepFrame();
    EXPECT_EQ(machine.CurrentState(), idle);
    EXPECT_EQ(idle->ticks, 1);
    EXPECT_EQ(playing->ticks, 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(StateMachineTest, RemovedHandlersAreNotCalled) {
    SetPlayingThenIdle();
    int calls = 0;
    const StateMachine::HandlerId counting = machine.AddStateChangedHandler([&](BaseState&) { ++calls; });
    machine.SwitchToNewState(typeid(Idle));
    EXPECT_TRUE(machine.RemoveStateChangedHandler(counting));
    // An id works once; removing it again reports false and does not throw.
    EXPECT_FALSE(machine.RemoveStateChangedHandler(counting));
    machine.SwitchToNewState(typeid(Playing));

    EXPECT_EQ(calls, 1);
    // The fixture's own handler is still registered and sees both switches, while the removed one
    // counted only the first.
    EXPECT_EQ(changes, (std::vector<BaseState*>{idle, playing}));
}

TEST_F(StateMachineTest, SetStatesRejectsNullAndDuplicateTypesAndKeepsTheOldStates) {
    SetPlayingThenIdle();
    runner.StepFrame();

    std::vector<std::unique_ptr<BaseState>> duplicates;
    duplicates.push_back(std::make_unique<Idle>(actor));
    duplicates.push_back(std::make_unique<Idle>(actor));
    // The list must be checked before the old states are given up, or the machine would be left
    // without its running state.
    EXPECT_THROW(machine.SetStates(std::move(duplicates)), std::invalid_argument);

    std::vector<std::unique_ptr<BaseState>> withNull;
    withNull.push_back(nullptr);
    EXPECT_THROW(machine.SetStates(std::move(withNull)), std::invalid_argument);

    EXPECT_EQ(machine.CurrentState(), playing);
    // Shows that the old Idle survived both rejected lists too, since an unknown type would throw
    // here.
    machine.SwitchToNewState(typeid(Idle));
    EXPECT_EQ(machine.CurrentState(), idle);
}

TEST_F(StateMachineTest, ReplacingTheStatesStartsAgainFromTheFirstNewOne) {
    SetPlayingThenIdle();
    runner.StepFrame();

    auto pausedState = std::make_unique<Paused>(actor);
    Paused* paused = pausedState.get();
    std::vector<std::unique_ptr<BaseState>> states;
    states.push_back(std::move(pausedState));
    machine.SetStates(std::move(states));
    // Replacing the states clears the current one at once; the new first state starts with the
    // next update.
    EXPECT_EQ(machine.CurrentState(), nullptr);

    runner.StepFrame();
    EXPECT_EQ(machine.CurrentState(), paused);
    EXPECT_TRUE(changes.empty());
}

TEST_F(StateMachineTest, RunningWithoutStatesLogsOneErrorAndWaits) {
    // Three updates without states must give one error, not one for each frame.
    runner.StepFrames(3);
    EXPECT_EQ(logged.Count("StateMachine on Actor has no states to run"), 1u);
    EXPECT_EQ(machine.CurrentState(), nullptr);

    SetPlayingThenIdle();
    runner.StepFrame();
    EXPECT_EQ(machine.CurrentState(), playing);
}

TEST_F(StateMachineTest, StatesReplacedFromAHandlerOrFromTickLastUntilThatCallIsOver) {
    SetPlayingThenIdle();
    runner.StepFrame();
    machine.AddStateChangedHandler([this](BaseState&) { ReplaceWithPaused(); });
    std::vector<std::type_index> seenAfterTheReplacement;
    // typeid(state) looks at the object itself, so the replaced Idle must outlive the whole round
    // of handlers, not just the one that replaced it.
    machine.AddStateChangedHandler(
        [&](BaseState& state) { seenAfterTheReplacement.push_back(typeid(state)); });
    machine.SwitchToNewState(typeid(Idle));
    EXPECT_EQ(seenAfterTheReplacement, std::vector<std::type_index>{typeid(Idle)});
    // The replacement made by the handler wins over the switch that was under way, so no state is
    // current until the next update.
    EXPECT_EQ(machine.CurrentState(), nullptr);

    runner.StepFrame();
    auto* paused = dynamic_cast<Paused*>(machine.CurrentState());
    ASSERT_NE(paused, nullptr);
    paused->onTick = [this] { SetPlayingThenIdle(); };
    // Idle also exists in the set that onTick installs, so a machine that acted on this stale
    // answer would find it and switch, and not end the frame without a current state.
    paused->next = typeid(Idle);
    runner.StepFrame();
    EXPECT_EQ(machine.CurrentState(), nullptr) << "what the replaced state returned is ignored";
    runner.StepFrame();
    EXPECT_EQ(machine.CurrentState(), playing);
    EXPECT_EQ(changes.size(), 1u) << "only the switch to Idle raised the event";
}

}  // namespace
}  // namespace Kestrel::Pattern
