// Something that belongs only to survival mode: in a mission level it switches itself off.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

namespace game {

class GameManager;

/// Before its first frame, deactivates its object unless `gm` plays survival (GameMode not 0).
class iDontNeed : public engine::Behaviour {
public:
    void Start() override;

    static void Reflect(engine::TypeBuilder<iDontNeed>& t);

    engine::Handle<GameManager> gm;
};

}  // namespace game
