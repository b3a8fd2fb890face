#pragma once

#include "foundation/signals/SignalHub.h"
#include "framework/kernel/states/State.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"

#include <concepts>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

namespace OrvelCore::Game::States {

template <typename... S>
class StateMachine;

// A scene's state machine: a fixed list of states, one of them current once Initialize has entered
// the first. Each switch is dispatched on the scene hub as OVSgnl::StateMachineSignals::Switch with
// the new state. Only the machine's own subclass switches.
template <>
class StateMachine<> : public Di::IInitializable {
public:
    // The scene hub.
    OrvelSignals::SignalHub* hub = nullptr;

    static void Describe(Engine::ClassInfo<StateMachine, Engine::NoBase, Di::IInitializable>& c) {
        c.Inject("hub", &StateMachine::hub);
    }

    const std::vector<std::unique_ptr<State>>& states() const { return _states; }
    // The current state; nullptr until the first switch.
    State* state() const { return _state; }

    // Logs "[State Machine] " + message.
    void Log(std::string_view message) const;

    // Enters the first state. A machine that subscribes triggers of its own does so first and calls
    // this last.
    void Initialize() override;

protected:
    // The state whose class is exactly stateType (not a subclass) becomes current and is dispatched.
    // None of that class: the error "Couldn't find a state"; the current one again: the error
    // "State <id> is already set."; neither changes anything nor dispatches.
    void SetState(std::type_index stateType);
    template <typename S>
    void SetState() {
        SetState(std::type_index(typeid(S)));
    }

    void SetStates(std::vector<std::unique_ptr<State>> states) { _states = std::move(states); }

private:
    std::vector<std::unique_ptr<State>> _states;
    State* _state = nullptr;
};

// A machine of two to four states, one new instance of each class in argument order. The empty list,
// StateMachine<>, is the base of every machine.
template <typename... S>
class StateMachine : public StateMachine<> {
    static_assert(sizeof...(S) >= 2 && sizeof...(S) <= 4, "a state machine has two to four states");
    static_assert((std::derived_from<S, State> && ...), "every state of a machine derives from State");
    static_assert((std::default_initializable<S> && ...), "states are made without arguments");

public:
    StateMachine() {
        std::vector<std::unique_ptr<State>> list;
        list.reserve(sizeof...(S));
        (list.push_back(std::make_unique<S>()), ...);
        SetStates(std::move(list));
    }
};

} // namespace OrvelCore::Game::States
