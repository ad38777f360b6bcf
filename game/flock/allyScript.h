// An owl of the world other than the player's: idles while neutral, follows and fights as a companion.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {
class Animation;
class Collider;
class Object;
struct Collision;
}  // namespace engine

namespace game {

/// On every recruitable owl and on the baby template. A neutral owl walks in slow random turns around
/// where it started. The recruiting trigger (neutralToAlly) and the flock restorer (AllayManager) make
/// it a companion or a baby by setting isAlly: then it follows the player's owl, takes the first
/// aggressive animal or wizard its own sphere trigger meets as its enemy and wears it down, and
/// pushes off other companions it bumps into.
class allyScript : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<allyScript>& t);

    /// Companion or baby: follows and fights. Neutral (idling) when clear.
    bool isAlly = false;
    /// Has been bred with; a baby sets it on itself at start-up.
    bool iFuckedWithYou = false;
    bool iAmYourChild = false;
    /// Turning rate while idling, degrees per second.
    float turnSpeed = 0;
    /// Health one hit takes from the enemy.
    float damage = 0;
    /// The owl's clip player.
    engine::Handle<engine::Animation> anim;
    /// Part of a neutral owl's look; switched off once the owl is a companion.
    engine::Handle<engine::Object> plane;
    /// The player's owl, the object "Player".
    engine::Handle<engine::Object> pl;
    /// The creature this companion is fighting.
    engine::Handle<engine::Object> enemy;
    /// Where the owl stood at start-up: the centre of its idling area.
    engine::Vector3 startPos{0};
    /// Idling: walking when set, standing when clear.
    bool changeStand = false;
    /// Idling: yaw increasing when set, decreasing when clear.
    bool changeRot = false;
    /// Idling: whether the walking owl also turns.
    bool changeWalkRot = false;

private:
    void Companion();
    /// True while the enemy is a living aggressive creature; closes in on it and hits now and then.
    bool Fight();
    void Idle();
    /// Level heading toward the player's owl.
    void FacePlayer();
    /// Forward along the owl's facing at `speed` units per second.
    void MoveForward(float speed);
    void SetYaw(float degrees);
    void Play(const char* clip);
    void CrossFade(const char* clip);
};

}  // namespace game
