// An eagle: drifts through the air, hunts or flees the owl, bites, dies, pays and drops as food.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "game/core/NPCType.h"
#include "game/creatures/Bot.h"
#include "game/creatures/BotState.h"

#include <cstdint>
#include <string>

namespace engine {
class Animation;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class GameManager;
class PlayerController;

/// One on every eagle. Two routines change its pace and its drifting direction every
/// `secondsBeforeChangeState`; every frame of play it moves, hunts the owl's head when aggressive (closing
/// in faster the farther it is, biting at most every 1.5 s) or flees when a coward, and dies when its
/// health is gone. To other components it is a Bot that never reports itself aggressive and ignores
/// writes of HealthMax and Agressive.
class Bird : public Bot {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    float Health() const override { return health; }
    void SetHealth(float value) override { health = value; }
    float HealthMax() const override { return healthMax; }
    void GetHit() override;

    void ChangeState(BotState newBotState) { state = newBotState; }
    /// Every `secondsBeforeChangeState`, while the owl is farther than `attackDistance`: Walk or Run.
    engine::Routine ChangeStateRandomly();
    /// Every `secondsBeforeChangeState`, while the owl is farther than `distToFollow` (plain units): a new
    /// horizontal direction of length 0-1, or none while Idle.
    engine::Routine ChangeDirectionRandomly();

    static void Reflect(engine::TypeBuilder<Bird>& t);

    /// The kind whose kill counter the death increments.
    NPCType npcType = NPCType::Eagle;
    float health = 0;
    float healthMax = 0;
    /// Units: beyond this distance to the owl the pace changes now and then.
    float attackDistance = 0;
    /// Degrees per second of turning while fleeing.
    float turnSpeed = 0;
    /// Speed factors of Walk and Run (and of fleeing).
    float walkSpeed = 0;
    float runSpeed = 0;
    bool dontDestroyIfPlayerRemote = false;
    /// Squared units: farther from the owl than this the eagle removes itself.
    float distToDestroy = 0;
    /// Hunts the owl; set whenever the eagle is hurt.
    bool agressive = false;
    /// Reaction radius: compared with the squared distance every frame, with the plain distance by the
    /// direction routine.
    float distToFollow = 0;
    /// Squared units: bite reach.
    float distToAttack = 0;
    /// Health points one bite takes from the owl.
    int32_t damage = 0;
    std::string soundOnDeath;
    std::string soundOnAttack;
    /// Empty plays nothing.
    std::string soundOnGetHit;
    std::string animationOnDeath;
    /// Clip played while the eagle flies and no other clip plays; empty plays nothing.
    std::string animationOnFly;
    /// Clip played with each bite that lands; empty plays nothing.
    std::string animationOnAttack;
    /// Experience and gold paid at death.
    int32_t playerXP = 0;
    bool coward = false;

    engine::Handle<GameManager> gameManager;
    engine::Handle<PlayerController> playerController;
    bool isDead = false;
    BotState state = BotState::Idle;
    /// Seconds between two steps of each routine.
    float secondsBeforeChangeState = 5;
    /// The owl's head point.
    engine::Handle<engine::Transform> player;
    /// Own generator of the pace changes.
    engine::Prng stateRandomizer;
    float sqrMagnitudeToPlayer = 0;
    /// Seconds until the next bite test.
    float timeAttack = 0;
    engine::Handle<engine::Animation> anim;
    /// Movement per second at speed factor 1.
    engine::Vector3 currentDirection{0};
    engine::Handle<engine::Rigidbody> rb;
    /// Seconds a dead eagle stays before removal.
    float deadTimer = 0;

private:
    float DistanceToPlayer() const;
    void Hunt();
    void Flee(float dt);
    void Die();
    void PlayClip(const std::string& clip);
};

}  // namespace game
