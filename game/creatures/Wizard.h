// A wizard guarding its post: strolls, turns on a near owl, strikes and casts, dies and waits for its group.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/creatures/Bot.h"

#include <cstdint>

namespace engine {
class Animator;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class PlayerController;
class WizardAnimEvents;

/// Every `delay` seconds it decides again: aggressive while the owl is within `findRadius` (walking at it,
/// and within `attackRadius` striking for `attack_damage` and casting at most once per `attack_cd`, the
/// cast's animation event hurting the owl again), else strolling or standing. It thinks in every game
/// state; the stopped clock holds it still. Death counts toward the owl's wizard counter, pays nothing,
/// and tells `OnDeath` (its WizardsSpawn brings it back); 5 s later the object switches itself off.
class Wizard : public Bot {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    float Health() const override { return hp; }
    /// Any write of 0 or less dies again, also on a dead wizard.
    void SetHealth(float value) override;
    float HealthMax() const override { return hpMax; }
    void SetHealthMax(float value) override { hpMax = value; }
    /// A wizard is always hostile.
    bool Agressive() const override { return true; }
    void SetAgressive(bool /*value*/) override {}

    /// Switches the object on at full health, facing as it stands, alive.
    void Init();
    void Die();
    /// Switches the object off (the group may bring it back).
    void DestroyThis();
    bool CanChangeState() const { return timer > delay; }
    void ChangeState();
    void AgresiveBehaviour();
    void SimpleBehaviour();
    void Move();
    /// Straight-line distance to the owl's body below `radius`.
    bool PlayerIsNear(float radius) const;
    bool CanAttackPlayer() const { return PlayerIsNear(attackRadius); }
    /// The cast's hurt: 7 health and the red flash. Called by the cast animation's event.
    void Attack();

    static void Reflect(engine::TypeBuilder<Wizard>& t);

    engine::Event<Wizard*> OnDeath;

    /// The level on which the wizard exists; removed before its first frame on any other.
    int32_t levelNumber = 0;
    /// Seconds between casts.
    float attack_cd = 0;
    /// Health the close-range strike takes, rounded halves-to-even.
    float attack_damage = 0;
    /// Chance (0-1) that a decision with the owl away runs the strolling behaviour.
    float mobility = 0;
    /// Walking speed, units per second.
    float speed = 0;
    /// Turn rate factor toward targetRotation, per second.
    float rotationSpeed = 0;
    /// Distance to the owl below which it turns aggressive, units.
    float findRadius = 0;
    /// Distance to the owl below which it strikes and casts, units.
    float attackRadius = 0;
    /// Seconds between decisions.
    float delay = 0;
    float hp = 120;
    float hpMax = 120;
    /// The animator with "Agrro", "AttackRange", "Walk", "CastEnable" and "Death".
    engine::Handle<engine::Animator> anim;
    /// The event relay on the animated model.
    engine::Handle<WizardAnimEvents> anim_events;
    engine::Handle<engine::Rigidbody> m_rigidbody;
    engine::Quaternion targetRotation{1, 0, 0, 0};
    /// Seconds since the last decision.
    float timer = 0;
    /// Last strolling direction, horizontal.
    engine::Vector3 direction{0};
    /// 0 or `speed`.
    float currentSpeed = 0;
    /// The owl's body while aggressive.
    engine::Handle<engine::Transform> target;
    /// Seconds since the last cast, held at attack_cd.
    float attack_timer = 0;
    bool Dead = false;
    /// Its post: where it stood before its first frame.
    engine::Vector3 initialPosition{0};
    engine::Handle<PlayerController> plc;

private:
    engine::Transform* Owl() const;
    void SetBool(const char* name, bool value);
};

}  // namespace game
