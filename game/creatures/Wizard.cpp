// Wizard: decisions, the strike and the cast, strolling and turning, death and the way back.
#include "game/creatures/Wizard.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/FadeRed.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/core/Sounder.h"
#include "game/creatures/WizardAnimEvents.h"
#include "game/owl/PlayerController.h"

#include <algorithm>

namespace game {
namespace {

/// Health the cast takes from the owl.
constexpr int32_t kCastDamage = 7;
/// A strolling wizard this far from its post is put back there...
constexpr float kStrayDistance = 200;
/// ...unless the owl is this near.
constexpr float kWatchedDistance = 250;
/// Seconds from death until the wizard's object switches off.
constexpr float kVanishSeconds = 5;

/// The rotation about the vertical that looks along `direction` (pitch and roll dropped).
engine::Quaternion YawToward(engine::Vector3 direction, const engine::Quaternion& otherwise) {
    // Without the height difference the wizard stays upright while facing an owl above it.
    direction.y = 0;
    // A target straight above or below leaves almost no horizontal part to normalize, so the given
    // rotation is kept. The limit is on the squared length: 1e-8 means 0.0001 units.
    if (engine::SqrMagnitude(direction) < 1e-8f) return otherwise;
    return engine::LookRotation(glm::normalize(direction), engine::kUp);
}

// Does nothing without an owl. The amount is subtracted, so a negative one would heal.
void HurtOwl(int64_t amount) {
    if (PlayerController* owl = PlayerController::Instance.get())
        owl->healthCurrent = SaturatingAdd(owl->healthCurrent, -amount);
}

}  // namespace

// Init fills hp from hpMax, so a different starting hp does not last.
void Wizard::Awake() {
    m_rigidbody = GetComponent<engine::Rigidbody>();
    Init();
}

void Wizard::Start() {
    if (engine::Object* manager = engine::Object::Find("GameManager"))
        plc = manager->GetComponent<PlayerController>();
    // This post serves strolling only; WizardsSpawn records its own positions for the respawn.
    initialPosition = transform().position();
    const GameManager* gm = GameManager::Instance.get();
    if (gm && gm->playerInfo.LevelCurrent != levelNumber) engine::Destroy(&object());
}

// Shared by Awake and the respawn in WizardsSpawn. Resetting targetRotation keeps a revived wizard
// from turning toward its old heading; the timers and currentSpeed are left as they were.
void Wizard::Init() {
    object().SetActive(true);
    targetRotation = transform().rotation();
    Dead = false;
    hp = hpMax;
}

void Wizard::Update() {
    if (Dead) return;
    const float dt = engine::Time::deltaTime();
    timer += dt;
    if (attack_timer < attack_cd) attack_timer += dt;
    // Strictly greater: with delay 2 and frames of 0.5 s, the decision falls at 2.5 s. It comes
    // before Move, so a new speed and heading apply in the same frame.
    if (timer > delay) ChangeState();
    Move();
}

// Takes the new total, not a difference, and stores it unclamped, even above hpMax.
void Wizard::SetHealth(float value) {
    hp = value;
    if (value <= 0) Die();
}

void Wizard::Die() {
    // Listeners run while Dead is still false. The group's respawn time therefore counts from this
    // moment, not from when the object switches off.
    OnDeath.Invoke(this);
    if (PlayerController* owl = PlayerController::Instance.get())
        owl->currentWizard = SaturatingAdd(owl->currentWizard, 1);
    if (Sounder::Instance) Sounder::Instance->Play("manDying");
    if (anim) anim->SetTrigger("Death");
    // From here Update returns at once, so decisions, cooldown and movement all stop.
    Dead = true;
    Invoke("DestroyThis", kVanishSeconds);
}

void Wizard::DestroyThis() {
    object().SetActive(false);
}

// A near owl overrides chance. When the mobility roll fails, the last behaviour simply goes on
// with its speed and heading; mobility 0.3 lets about 3 in 10 decisions through.
void Wizard::ChangeState() {
    timer = 0;
    if (PlayerIsNear(findRadius)) {
        AgresiveBehaviour();
    } else if (engine::Random::value() < mobility) {
        SimpleBehaviour();
    }
}

void Wizard::AgresiveBehaviour() {
    SetBool("Agrro", true);
    target = Owl();
    const bool inRange = CanAttackPlayer();
    SetBool("AttackRange", inRange);
    if (inRange) {
        // The cast's own hurt comes later, from its animation, and restarts the cooldown.
        if (attack_timer >= attack_cd && anim) anim->SetTrigger("CastEnable");
        // The strike lands at each decision in range, whatever the cast cooldown says. Halves go
        // to the even number: 2.5 takes 2 health, 3.5 takes 4.
        HurtOwl(static_cast<int64_t>(engine::RoundHalfEven(attack_damage)));
        if (Sounder::Instance) Sounder::Instance->Play("swordSwing");
        currentSpeed = 0;
    } else {
        currentSpeed = speed;
    }
    // The heading is refreshed only at decisions, so between them the wizard walks toward where
    // the owl was.
    if (target) targetRotation = YawToward(target->position() - transform().position(), targetRotation);
}

void Wizard::SimpleBehaviour() {
    SetBool("Agrro", false);
    if (engine::Random::value() < 0.5f) {
        SetBool("Walk", true);
        direction = engine::Random::onUnitSphere();
        // Flattening can leave a very short vector; YawToward normalizes it or keeps the old
        // heading.
        direction.y = 0;
        const bool stray = glm::distance(transform().position(), initialPosition) > kStrayDistance;
        // The return is a single jump, not a walk. A missing owl counts as far away, so it does
        // not prevent the jump.
        if (stray && !PlayerIsNear(kWatchedDistance)) transform().SetPosition(initialPosition);
        currentSpeed = speed;
        targetRotation = YawToward(direction, targetRotation);
    } else {
        SetBool("Walk", false);
        currentSpeed = 0;
    }
}

void Wizard::Move() {
    // The rigidbody is only a condition here; the movement itself is written to the transform.
    if (!m_rigidbody) return;
    const float dt = engine::Time::deltaTime();
    // Each frame covers a share of the remaining turn: rotationSpeed 5 at 0.02 s gives a tenth.
    // The cap at 1 makes a long frame stop at the target instead of passing it.
    transform().SetRotation(
        engine::Slerp(transform().rotation(), targetRotation, std::min(rotationSpeed * dt, 1.0f)));
    // Uses the forward axis after this frame's turn, so the wizard walks in a curve until it faces
    // its target.
    transform().SetPosition(transform().position() + transform().forward() * (currentSpeed * dt));
}

// False without an owl, which leaves the wizard strolling and never striking.
bool Wizard::PlayerIsNear(float radius) const {
    const engine::Transform* owl = Owl();
    return owl && glm::distance(transform().position(), owl->position()) < radius;
}

void Wizard::Attack() {
    // The cooldown restarts when the cast's event arrives, not when its trigger is set. Range is
    // not tested again, so a cast under way still hurts an owl that has moved off.
    attack_timer = 0;
    HurtOwl(kCastDamage);
    engine::Object* flash = engine::Object::Find("FadeRed");
    if (auto* fade = flash ? flash->GetComponent<FadeRed>() : nullptr) fade->StartFade();
}

// Looked up anew on each call; null when either the controller or its body is absent, so callers
// must check.
engine::Transform* Wizard::Owl() const {
    const PlayerController* owl = PlayerController::Instance.get();
    return owl && owl->player ? &owl->player->transform() : nullptr;
}

void Wizard::SetBool(const char* name, bool value) {
    if (anim) anim->SetBool(name, value);
}

void Wizard::Reflect(engine::TypeBuilder<Wizard>& t) {
    t.Field("levelNumber", &Wizard::levelNumber).Field("attack_cd", &Wizard::attack_cd);
    t.Field("attack_damage", &Wizard::attack_damage).Field("mobility", &Wizard::mobility);
    t.Field("speed", &Wizard::speed).Field("rotationSpeed", &Wizard::rotationSpeed);
    t.Field("findRadius", &Wizard::findRadius).Field("attackRadius", &Wizard::attackRadius);
    t.Field("delay", &Wizard::delay).Field("hp", &Wizard::hp).Field("hpMax", &Wizard::hpMax);
    t.Field("anim", &Wizard::anim).Field("anim_events", &Wizard::anim_events);
    t.Field("m_rigidbody", &Wizard::m_rigidbody).Field("targetRotation", &Wizard::targetRotation);
    t.Field("timer", &Wizard::timer).Field("direction", &Wizard::direction);
    t.Field("currentSpeed", &Wizard::currentSpeed).Field("target", &Wizard::target);
    t.Field("attack_timer", &Wizard::attack_timer).Field("Dead", &Wizard::Dead);
    t.Field("initialPosition", &Wizard::initialPosition).Field("plc", &Wizard::plc);
    // Die schedules DestroyThis by its name, so the two strings must stay the same.
    t.Method("Init", &Wizard::Init).Method("Die", &Wizard::Die).Method("DestroyThis", &Wizard::DestroyThis);
    t.Method("Attack", &Wizard::Attack);
}

QUEN_REGISTER(Wizard, Bot);

}  // namespace game
