// The state-machine animator: parameters, events, transitions and state behaviour hooks.
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorGraphLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Whether some loop's `at` (at, at + 1, ...) lies in (from, to].
bool Passes(double at, double from, double to) {
    // Counts whole loops on both sides of the step. For at = 0.5, going from 1.4 to 1.6 compares 1
    // with 0 and passes; going from 0.5 to 0.6 compares 0 with 0, so a point already reached is
    // not passed twice.
    return std::floor(to - at) > std::floor(from - at);
}

}  // namespace

Animator::Animator(const Animator& other) : Behaviour(other), graph(other.graph) {}

Animator::~Animator() = default;

void Animator::OnEnable() {
    object().world()->GetSystem<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    if (auto* system = object().world()->FindSystem<AnimationSystem>()) system->Remove(*this);
    // Without a load there is no runtime state to reset. The rewind also raises epoch_, which
    // stops a step that is running further up the call stack.
    if (loaded_) Rewind();
}

bool Animator::EnsureGraph() {
    if (!loaded_) {
        // Set first, so a graph that is not found is looked up once and later calls return false
        // at once.
        loaded_ = true;
        graph_ = AnimatorGraphs::Find(graph);
        if (graph_) {
            // Behaviours are created per animator and share their index with the graph's states,
            // so instances are not shared between animators using the same graph.
            behaviours_.resize(graph_->states.size());
            for (size_t i = 0; i < graph_->states.size(); ++i) {
                for (const StateBehaviourFactory& create : graph_->states[i].behaviours)
                    behaviours_[i].push_back(create());
            }
            Rewind();
        }
    }
    return graph_ != nullptr;
}

void Animator::Rewind() {
    ++epoch_;
    if (!graph_) return;
    values_.assign(graph_->parameters.size(), false);
    for (size_t i = 0; i < values_.size(); ++i) values_[i] = graph_->parameters[i].initial;
    state_ = graph_->entry;
    time_ = 0.0;
    // Leaves the entry state's enter hooks to the next Advance, so no game code runs inside a
    // rewind.
    entered_ = false;
    fresh_ = true;
    previous_ = -1;
}

const AnimatorGraph* Animator::graphData() const {
    // Before the load this asks the loader directly, so const queries can answer without building
    // the runtime.
    return loaded_ ? graph_ : AnimatorGraphs::Find(graph);
}

int Animator::Parameter(const std::string& name, ParameterType type) const {
    const AnimatorGraph* g = graphData();
    if (!g) return -1;
    const int index = g->FindParameter(name);
    const char* problem = nullptr;
    if (index < 0) {
        problem = "has no parameter";
    } else if (g->parameters[static_cast<size_t>(index)].type != type) {
        problem = type == ParameterType::Bool ? "has a trigger, not a bool, named"
                                              : "has a bool, not a trigger, named";
    }
    if (!problem) return index;
    // Game code sets parameters every frame; one line per name is enough.
    if (warned_.insert(name).second) {
        Log::Warning("Animator on " + object().Path() + " (graph \"" + graph + "\") " + problem + " \"" +
                     name + "\"");
    }
    return -1;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (!EnsureGraph()) return;
    const int index = Parameter(name, ParameterType::Bool);
    if (index >= 0) values_[static_cast<size_t>(index)] = value;
}

bool Animator::GetBool(const std::string& name) const {
    const AnimatorGraph* g = graphData();
    // Looks the name up without checking its type, because triggers may be read here as well.
    // Parameter is called below just for its warning.
    const int index = g ? g->FindParameter(name) : -1;
    if (index < 0) {
        Parameter(name, ParameterType::Bool);
        return false;
    }
    const auto i = static_cast<size_t>(index);
    // values_ is empty until the graph is loaded, so the initial value stands in for it.
    return loaded_ ? values_[i] : g->parameters[i].initial;
}

void Animator::SetTrigger(const std::string& name) {
    if (!EnsureGraph()) return;
    const int index = Parameter(name, ParameterType::Trigger);
    if (index >= 0) values_[static_cast<size_t>(index)] = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (!EnsureGraph()) return;
    const int index = Parameter(name, ParameterType::Trigger);
    if (index >= 0) values_[static_cast<size_t>(index)] = false;
}

const std::string& Animator::CurrentStateName() const {
    // A static string, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    const AnimatorGraph* g = graphData();
    if (!g) return kNone;
    return g->states[static_cast<size_t>(loaded_ ? state_ : g->entry)].name;
}

bool Animator::IsInState(const std::string& name) const {
    // Without a graph the state name is empty, so the first test keeps an empty name from
    // matching.
    return graphData() && CurrentStateName() == name;
}

float Animator::normalizedTime() const {
    if (!loaded_ || !graph_) return 0.0f;
    return static_cast<float>(time_ / Current().length);
}

void Animator::AppendPlaying(std::vector<PlayingClip>& out) const {
    if (!loaded_ || !graph_) return;
    const auto sample = [&](int index, double seconds, float weight) {
        const AnimatorState& state = graph_->states[static_cast<size_t>(index)];
        double normalized = seconds / state.length;
        // Looping states keep the fraction and others stop at 1. With length 2, 5 seconds is 2.5
        // loops, giving 0.5 and a clip time of 1 second.
        normalized = state.loop ? normalized - std::floor(normalized) : std::min(normalized, 1.0);
        out.push_back({state.clip, static_cast<float>(normalized * state.length),
                       static_cast<float>(normalized), weight});
    };
    if (previous_ >= 0) {
        // The division is sound because Take sets previous_ only for a positive duration. Advance
        // clears it once the blend is complete, so k stays below 1 and the two weights add up to
        // 1.
        const float k = blendElapsed_ / blendLength_;
        sample(previous_, previousTime_, 1.0f - k);
        sample(state_, time_, k);
    } else {
        sample(state_, time_, 1.0f);
    }
}

bool Animator::RunHooks(bool enter) {
    // A hook may disable or destroy this animator. The handle reveals destruction and the epoch a
    // rewind; the handle must be tested first, since epoch_ is a member.
    const Handle<Animator> self(this);
    const unsigned epoch = epoch_;
    const int index = state_;
    const AnimatorState& state = Current();
    for (auto& behaviour : behaviours_[static_cast<size_t>(index)]) {
        enter ? behaviour->OnStateEnter(*this, state) : behaviour->OnStateExit(*this, state);
        if (!self || epoch_ != epoch) return false;
    }
    return true;
}

bool Animator::CallEvent(const AnimatorEvent& event) {
    // Receivers are gathered before any call, because a called method may change the component
    // list being walked. Handles let a component that has gone by its turn be skipped.
    std::vector<std::pair<Handle<Component>, const MethodInfo*>> receivers;
    for (const auto& component : object().components()) {
        const TypeInfo* type = component->type();
        if (const MethodInfo* method =
                type && component->IsBehaviour() ? type->FindMethod(event.method) : nullptr) {
            receivers.emplace_back(component.get(), method);
        }
    }
    if (receivers.empty()) {
        // The prefix keeps event names apart from the parameter names held in the same set.
        if (warned_.insert("event " + event.method).second) {
            Log::Warning("Animator on " + object().Path() + ": no behaviour has the method \"" +
                         event.method + "\" of an event in state \"" + Current().name + "\" of " +
                         graph_->source);
        }
        return true;
    }
    const Handle<Animator> self(this);
    const unsigned epoch = epoch_;
    for (const auto& [target, method] : receivers) {
        if (Component* receiver = target.get()) {
            std::string error;
            // A failed call is logged and the remaining receivers still get the event.
            if (!method->call(static_cast<void*>(receiver), event.argument, error)) {
                Log::Error("Animator on " + object().Path() + ": event \"" + event.method + "\": " + error);
            }
        }
        if (!self || epoch_ != epoch) return false;
    }
    return true;
}

bool Animator::FireEvents(double from, double to) {
    const AnimatorState& state = Current();
    if (state.events.empty()) return true;
    // Loops before the first would be the end of a loop that never played.
    const auto first = std::max(0LL, static_cast<long long>(std::floor(from)));
    const auto last = static_cast<long long>(std::floor(to));
    // A long frame can span several loops. From 0.9 to 2.1 with an event at 0.5, the loops 0 to 2
    // give 0.5, 1.5 and 2.5, and just 1.5 fires. Within a loop, events fire in list order.
    for (long long loop = first; loop <= last; ++loop) {
        for (const AnimatorEvent& event : state.events) {
            const double at = static_cast<double>(loop) + event.time;
            if (at > from && at <= to && !CallEvent(event)) return false;
        }
    }
    return true;
}

bool Animator::Holds(const AnimatorTransition& transition, double from, double to) const {
    if (transition.hasExitTime) {
        // In a looping state an exit time below 1 is tested against each loop: with 0.75, a
        // condition that turns true at 0.8 waits until 1.75. Otherwise it is a threshold that
        // stays reached, so conditions may be met at any later time.
        const bool reached = Current().loop && transition.exitTime < 1.0f
                                 ? Passes(transition.exitTime, from, to)
                                 : to >= transition.exitTime;
        if (!reached) return false;
    }
    // An empty condition list holds, so a transition without an exit time or conditions is ready
    // in its state's first frame.
    return std::all_of(
        transition.conditions.begin(), transition.conditions.end(),
        [&](const AnimatorCondition& c) { return values_[static_cast<size_t>(c.parameter)] == c.expected; });
}

const AnimatorTransition* Animator::PickTransition(double from, double to) const {
    for (const AnimatorTransition& transition : graph_->anyState) {
        // Without this test a bool that stays true would restart the state every frame. Among
        // transitions that hold, the first in the list wins.
        if ((transition.to != state_ || transition.canTransitionToSelf) && Holds(transition, from, to))
            return &transition;
    }
    for (const AnimatorTransition& transition : graph_->transitions) {
        if (transition.from == state_ && Holds(transition, from, to)) return &transition;
    }
    return nullptr;
}

bool Animator::Take(const AnimatorTransition& transition) {
    // Triggers are cleared before the hooks run, so one that a hook sets again survives for a
    // later transition.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (graph_->parameters[static_cast<size_t>(condition.parameter)].type == ParameterType::Trigger) {
            values_[static_cast<size_t>(condition.parameter)] = false;
        }
    }
    // The exit hooks run while state_ is still the state being left. If they rewound the animator,
    // the assignments below would overwrite the rewound state, so the method stops here.
    if (!RunHooks(false)) return false;
    // A zero duration cuts straight over. Taking a transition during a blend drops the older
    // state, so at most two states are mixed.
    previous_ = transition.duration > 0.0f ? state_ : -1;
    previousTime_ = time_;
    blendElapsed_ = 0.0f;
    blendLength_ = transition.duration;
    state_ = transition.to;
    time_ = 0.0;
    fresh_ = true;
    // Set before the hooks so that Advance does not run them a second time.
    entered_ = true;
    return RunHooks(true);
}

// The order matters: events come before the transition, so a trigger set by an event can be used
// in the same frame. After each call into game code the step goes on only if the animator was
// neither rewound nor destroyed.
void Animator::Advance(float dt) {
    if (!EnsureGraph()) return;
    if (!entered_) {
        entered_ = true;
        if (!RunHooks(true)) return;
    }
    const AnimatorState& state = Current();
    const double length = state.length;
    // A fresh state's time 0 counts as passed in its first frame.
    const double from = fresh_ ? std::nextafter(time_ / length, -1.0) : time_ / length;
    fresh_ = false;
    time_ += static_cast<double>(dt) * state.speed;
    // Once capped, the next frame has from equal to to, so an event at time 1 fires once and not
    // in every frame spent at the end.
    if (!state.loop) time_ = std::min(time_, length);
    const double to = time_ / length;
    if (!FireEvents(from, to)) return;

    // The state being left keeps moving for its pose, but its events no longer fire.
    if (previous_ >= 0) {
        const AnimatorState& left = graph_->states[static_cast<size_t>(previous_)];
        previousTime_ += static_cast<double>(dt) * left.speed;
        if (!left.loop) previousTime_ = std::min(previousTime_, static_cast<double>(left.length));
        blendElapsed_ += dt;
        if (blendElapsed_ >= blendLength_) previous_ = -1;
    }
    // Comes last, so from and to still refer to the state that was advanced. The new state first
    // gains time in the next frame, and the result can be ignored because nothing follows.
    if (const AnimatorTransition* transition = PickTransition(from, to)) Take(*transition);
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Field("graph", &Animator::graph);
}

QUEN_REGISTER(Animator, Behaviour);

}  // namespace engine
