// State behaviours: game classes whose hooks run when an animator enters or leaves a state.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Animator;
struct AnimatorState;

/// Base of the classes a graph attaches to its states by name ("behaviours": ["WizardAttackSMB"]).
/// Each animator gets instances of its own. Register a class with QUEN_REGISTER_STATE_BEHAVIOUR.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    /// After the animator has switched to `state` (also for the entry state when it starts).
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorState& /*state*/) {}
    /// Before the animator leaves `state` by a transition.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorState& /*state*/) {}
};

using StateBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

/// State behaviour classes by name.
class StateBehaviours {
public:
    static void Register(const std::string& name, StateBehaviourFactory factory);
    /// The factory registered under `name`, or an empty function.
    static StateBehaviourFactory Find(const std::string& name);
};

}  // namespace engine

#define QUEN_STATE_BEHAVIOUR_CONCAT2(a, b) a##b
#define QUEN_STATE_BEHAVIOUR_CONCAT(a, b) QUEN_STATE_BEHAVIOUR_CONCAT2(a, b)
/// Registers a StateMachineBehaviour subclass under its C++ name; put in the .cpp.
#define QUEN_REGISTER_STATE_BEHAVIOUR(Type)                                                  \
    static const bool QUEN_STATE_BEHAVIOUR_CONCAT(quenStateBehaviour_, __LINE__) = [] {      \
        ::engine::StateBehaviours::Register(#Type, [] { return std::make_unique<Type>(); }); \
        return true;                                                                         \
    }()
