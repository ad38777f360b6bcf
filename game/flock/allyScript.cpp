// allyScript: idling, following, fighting and keeping apart.
#include "game/flock/allyScript.h"

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/creatures/BotController.h"
#include "game/creatures/Wizard.h"

#include <glm/geometric.hpp>

namespace game {
namespace {

constexpr const char* kFlyClip = "Owl_Flying_Wing_Beat_Slow";
/// Speed of a companion closing in on its enemy or on the player's owl, units per second.
constexpr float kChaseSpeed = 1.7f * 6;
/// Speed of a walking neutral owl, units per second.
constexpr float kWalkSpeed = 1;
/// A companion fights only while the player's owl is nearer than this, units.
constexpr float kFightLeash = 20;
/// A following companion stops this near the player's owl, units.
constexpr float kFollowDistance = 8;
/// Reach of a companion's hits, units.
constexpr float kHitReach = 6;
/// A hit lands on one frame in this many.
constexpr int kHitChance = 70;
/// A walking neutral owl turns home beyond this distance from where it started, units.
constexpr float kIdleRadius = 10;
/// Idling draws are integers from 0 to this, both ends included; each end flips a state.
constexpr int kIdleDrawTop = 200;

// Wizards wear the "Bot" tag that the owl's attacks look for, so they are known by their behaviour too.
bool IsEnemy(const engine::Object& o) {
    return o.CompareTag("Animal") || o.CompareTag("Wizard") || o.GetComponent<Wizard>() != nullptr;
}

}  // namespace

void allyScript::Start() {
    pl = engine::Object::Find("Player");
    startPos = transform().position();
    changeStand = engine::Random::Range(0, 2) == 1;
    if (iAmYourChild) {
        iFuckedWithYou = true;
        transform().SetLocalScale(engine::Vector3(1));
    }
}

void allyScript::Update() {
    if (isAlly) {
        Companion();
    } else {
        Idle();
    }
}

void allyScript::Companion() {
    if (plane && plane->activeSelf()) plane->SetActive(false);
    if (!pl) return;
    const float toPlayer = glm::distance(transform().position(), pl->transform().position());
    if (enemy && toPlayer < kFightLeash) {
        if (Fight()) return;
        // Dead, calm or no creature at all: back to the player, without a clip change in this frame.
        enemy = {};
        FacePlayer();
        if (toPlayer > kFollowDistance) MoveForward(kChaseSpeed);
        return;
    }
    FacePlayer();
    if (toPlayer > kFollowDistance) MoveForward(kChaseSpeed);
    CrossFade(kFlyClip);
}

bool allyScript::Fight() {
    const engine::Vector3 toEnemy = enemy->transform().position() - transform().position();
    auto* animal = enemy->GetComponent<BotController>();
    const bool animalFights = animal && animal->agressive && animal->healthCurrent > 0;
    auto* wizard = animalFights ? nullptr : enemy->GetComponent<Wizard>();
    if (!animalFights && !(wizard && wizard->Agressive() && wizard->Health() > 0)) return false;

    if (glm::dot(toEnemy, toEnemy) > 0) transform().SetRotation(engine::LookRotation(toEnemy, engine::kUp));
    if (animalFights) CrossFade(kFlyClip);
    if (glm::length(toEnemy) > kHitReach) {
        MoveForward(kChaseSpeed);
        return true;
    }
    if (engine::Random::Range(0, kHitChance) != 0) return true;
    if (animalFights) {
        animal->healthCurrent -= damage;
    } else {
        wizard->SetHealth(wizard->Health() - damage);
    }
    return true;
}

void allyScript::Idle() {
    const int stand = engine::Random::Range(0, kIdleDrawTop + 1);
    if (stand == 0) changeStand = false;
    if (stand == kIdleDrawTop) changeStand = true;
    if (!changeStand) {
        Play(kFlyClip);
        return;
    }
    const int rot = engine::Random::Range(0, kIdleDrawTop + 1);
    if (rot == kIdleDrawTop) changeRot = true;
    if (rot == 0) changeRot = false;
    const int walkRot = engine::Random::Range(0, kIdleDrawTop + 1);
    if (walkRot == 0) changeWalkRot = false;
    if (walkRot == kIdleDrawTop) changeWalkRot = true;
    const float dt = engine::Time::deltaTime();
    if (changeWalkRot) SetYaw(transform().eulerAngles().y + (changeRot ? 1.0f : -1.0f) * turnSpeed * dt);
    MoveForward(kWalkSpeed);
    if (glm::distance(transform().position(), startPos) > kIdleRadius)
        SetYaw(transform().eulerAngles().y - 2 * turnSpeed * dt);
    Play(kFlyClip);
}

void allyScript::FacePlayer() {
    const engine::Vector3 toPlayer = pl->transform().position() - transform().position();
    if (glm::dot(toPlayer, toPlayer) <= 0) return;
    engine::Vector3 euler = engine::QuatToEuler(engine::LookRotation(toPlayer, engine::kUp));
    euler.x = 0;
    transform().SetEulerAngles(euler);
}

void allyScript::MoveForward(float speed) {
    transform().SetPosition(transform().position() +
                            transform().forward() * speed * engine::Time::deltaTime());
}

void allyScript::SetYaw(float degrees) {
    transform().SetEulerAngles({0, degrees, 0});
}

void allyScript::Play(const char* clip) {
    if (anim) anim->Play(clip);
}

void allyScript::CrossFade(const char* clip) {
    if (anim) anim->CrossFade(clip);
}

void allyScript::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider || !collision.collider->object().CompareTag("ally")) return;
    // Companions that bump into each other push apart instead of piling up. The contact reports the
    // impulse this body received, pointing away from the other; it is the other side's impulse reversed.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->AddForce(collision.impulse);
}

void allyScript::OnTriggerStay(engine::Collider& other) {
    if (!isAlly || enemy || !IsEnemy(other.object())) return;
    enemy = &other.object();
}

void allyScript::OnTriggerExit(engine::Collider& other) {
    if (isAlly && IsEnemy(other.object())) enemy = {};
}

void allyScript::Reflect(engine::TypeBuilder<allyScript>& t) {
    t.Field("isAlly", &allyScript::isAlly).Field("iFuckedWithYou", &allyScript::iFuckedWithYou);
    t.Field("iAmYourChild", &allyScript::iAmYourChild).Field("turnSpeed", &allyScript::turnSpeed);
    t.Field("damage", &allyScript::damage)
        .Field("anim", &allyScript::anim)
        .Field("plane", &allyScript::plane);
    t.Field("pl", &allyScript::pl)
        .Field("enemy", &allyScript::enemy)
        .Field("startPos", &allyScript::startPos);
    t.Field("changeStand", &allyScript::changeStand).Field("changeRot", &allyScript::changeRot);
    t.Field("changeWalkRot", &allyScript::changeWalkRot);
}

QUEN_REGISTER(allyScript, engine::Behaviour);

}  // namespace game
