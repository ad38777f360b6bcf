// The flock restorer: companions and babies again at every level start, and back after the owl's death.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

class PlayerController;

/// On the object "GameManager". Companions and babies are not kept between levels, only their counts
/// (playerInfo.MyAlly and MyChildren): before the first frame this turns as many of the scene's neutral
/// owls into companions and makes the babies anew from the baby template. While the player's owl is
/// dead it gathers the whole flock at the start point.
class AllayManager : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    /// Waits 1.3 s, then puts every owl of `allys` at the start point.
    engine::Routine death();

    static void Reflect(engine::TypeBuilder<AllayManager>& t);

    /// The flock's gathering point.
    engine::Handle<engine::Transform> StartPos;
    /// The baby template, the same one the recruiting trigger copies.
    engine::Handle<engine::Object> hChild;
    /// The owl controller on "GameManager".
    engine::Handle<PlayerController> pl;
    /// The owls found by the last tag search.
    std::vector<engine::Handle<engine::Object>> allys;

private:
    void RestoreCompanions(int32_t count, bool anyBaby);
    void RestoreBaby(int32_t index);
    /// The template as a restored baby (flags, trigger, larger body, tag "ally") or set back.
    void PrepareTemplate(bool restoring);
};

}  // namespace game
