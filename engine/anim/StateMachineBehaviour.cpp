// The registry of state behaviour classes.
#include "engine/anim/StateMachineBehaviour.h"

#include <map>

namespace engine {
namespace {

// Maps class names to behaviour factories. The map is created on first use, so static initialisers
// in other source files can register in whatever order they run.
std::map<std::string, StateBehaviourFactory>& Factories() {
    static std::map<std::string, StateBehaviourFactory> factories;
    return factories;
}

}  // namespace

void StateBehaviours::Register(const std::string& name, StateBehaviourFactory factory) {
    // A name registered again replaces the earlier factory.
    Factories()[name] = std::move(factory);
}

StateBehaviourFactory StateBehaviours::Find(const std::string& name) {
    const auto it = Factories().find(name);
    return it == Factories().end() ? StateBehaviourFactory() : it->second;
}

}  // namespace engine
