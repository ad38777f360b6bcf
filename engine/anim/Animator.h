// The state-machine animator: a graph of states driven by bool and trigger parameters.
#pragma once

#include "engine/anim/AnimatorGraph.h"
#include "engine/anim/PlayingClip.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Reflect.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// Runs the graph assets/anim/`graph`.json after Update (AnimationSystem), on scaled time. Each
/// frame: the current state's time moves on by dt × its speed; animation events whose normalised
/// time was passed call their method, by name, on every behaviour of this object that has it; then
/// at most one transition is taken (any-state transitions first), consuming the triggers it tests;
/// leaving and entering states runs their state behaviours' hooks. Disabling the animator (or its
/// object) rewinds it: the next time it runs it starts in the entry state with every parameter at
/// its initial value. Unknown parameter names give one warning line per name.
class Animator : public Behaviour {
public:
    Animator() = default;
    /// Copies the configuration; the copy starts afresh.
    Animator(const Animator& other);
    ~Animator() override;

    void OnEnable() override;
    void OnDisable() override;

    void SetBool(const std::string& name, bool value);
    /// The bool's value (or whether a trigger is set); false for an unknown name.
    bool GetBool(const std::string& name) const;
    /// Sets a trigger until a transition that tests it is taken (or ResetTrigger).
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    /// Name of the current state; empty without a graph.
    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& name) const;
    /// Time in the current state divided by its length; grows past 1 in a looping state (1.5 is
    /// half-way through the second loop) and stops at 1 in the others.
    float normalizedTime() const;
    /// The loaded graph, or nullptr when it is missing or broken.
    const AnimatorGraph* graphData() const;
    /// Appends the current state's clip (and, during a blended transition, the previous one's).
    void AppendPlaying(std::vector<PlayingClip>& out) const;

    /// One frame of `dt` seconds of scaled time (called by AnimationSystem).
    void Advance(float dt);

    static void Reflect(TypeBuilder<Animator>& t);

    /// Stem of the graph file under assets/anim/, e.g. "Wizard".
    std::string graph;

private:
    bool EnsureGraph();
    void Rewind();
    /// Index of a parameter of this type, or -1 with a warning line the first time.
    int Parameter(const std::string& name, ParameterType type) const;
    const AnimatorState& Current() const { return graph_->states[static_cast<size_t>(state_)]; }
    bool Holds(const AnimatorTransition& transition, double from, double to) const;
    const AnimatorTransition* PickTransition(double from, double to) const;
    /// The calls below run game code; each returns false when that code disabled or removed the animator.
    bool FireEvents(double from, double to);
    bool CallEvent(const AnimatorEvent& event);
    bool Take(const AnimatorTransition& transition);
    bool RunHooks(bool enter);

    // Runtime, built on first use and never copied.
    const AnimatorGraph* graph_ = nullptr;
    bool loaded_ = false;
    std::vector<bool> values_;
    /// Per state, this animator's own state behaviours.
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
    int state_ = 0;
    /// Seconds in the current state.
    double time_ = 0.0;
    /// The current state's enter hooks are still to run (the entry state's, after a rewind).
    bool entered_ = false;
    /// Nothing of the current state has been passed yet (events at time 0 still fire).
    bool fresh_ = true;
    /// Grows at every rewind, so a running step notices that game code rewound it.
    unsigned epoch_ = 0;
    // A blended transition: the state being left, its time, and how far the blend has got.
    int previous_ = -1;
    double previousTime_ = 0.0;
    float blendElapsed_ = 0.0f;
    float blendLength_ = 0.0f;
    // Names already warned about; a query may add to it.
    mutable std::set<std::string> warned_;
};

}  // namespace engine
