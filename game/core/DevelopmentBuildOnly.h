// Keeps an object (a testers' panel) out of release builds.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

/// At creation, destroys its object unless this is a development build.
class DevelopmentBuildOnly : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace game
