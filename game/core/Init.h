// Creates a configured set of objects from templates when its scene starts.
#pragma once

#include "engine/core/Reflect.h"

#include <string>
#include <vector>

namespace game {

/// At creation, one copy of every template in prefs, in order, each at its template's own pose.
class Init : public engine::Behaviour {
public:
    void Awake() override;

    static void Reflect(engine::TypeBuilder<Init>& t);

    /// Template names (assets/templates/NAME.json).
    std::vector<std::string> prefs;
};

}  // namespace game
