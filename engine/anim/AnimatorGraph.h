// An animator's state graph as read from assets/anim/NAME.json: parameters, states, transitions, events.
#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Reflect.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    /// Starting value of a bool (triggers start unset).
    bool initial = false;
};

/// A method called on the animator's object when a state's normalised time passes `time`.
struct AnimatorEvent {
    /// Normalised time in the state's clip, 0-1; fires once per loop of a looping state.
    float time = 0.0f;
    std::string method;
    /// Passed to a method that takes one argument; null for none.
    Json argument;
};

struct AnimatorState {
    std::string name;
    /// Clip of the model that shows this state; the state's name unless the file says otherwise.
    std::string clip;
    /// Seconds at speed 1; above 0.
    float length = 1.0f;
    float speed = 1.0f;
    bool loop = true;
    std::vector<AnimatorEvent> events;
    /// Names and factories of the state behaviours created for each animator.
    std::vector<std::string> behaviourNames;
    std::vector<StateBehaviourFactory> behaviours;
};

/// `parameter` is true (a bool) or set (a trigger), or false when `expected` is false (bools only).
struct AnimatorCondition {
    int parameter = -1;
    bool expected = true;
};

struct AnimatorTransition {
    /// Index of the source state; -1 for a transition from any state.
    int from = -1;
    int to = -1;
    /// All must hold.
    std::vector<AnimatorCondition> conditions;
    /// When set, the transition waits until the source state's normalised time reaches `exitTime`
    /// (in a looping state with an exit time below 1: each time a loop passes it).
    bool hasExitTime = false;
    float exitTime = 1.0f;
    /// Seconds over which the renderer blends the two clips; 0 cuts.
    float duration = 0.0f;
    /// Any-state transitions only: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;
};

struct AnimatorGraph {
    /// Where the graph came from, for messages.
    std::string source;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    /// Checked before the current state's own transitions, in file order.
    std::vector<AnimatorTransition> anyState;
    std::vector<AnimatorTransition> transitions;
    int entry = 0;

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
};

}  // namespace engine
