// Keeps a scene character (a villager) busy with idle clips chosen at random.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

#include <string>
#include <vector>

namespace engine {
class Animation;
}

namespace game {

/// Whenever none of the idle clips ("Idlle", "Idle01", "kopito", "idle") plays, cross-fades to one of
/// `nameAnim` at random. With no clip player or an empty list it does nothing.
class panpam : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<panpam>& t);

    engine::Handle<engine::Animation> anim;
    /// Clip names to choose from.
    std::vector<std::string> nameAnim;
};

}  // namespace game
