// PlayerController: flight and movement in the physics step, the ground test, run and jump.
#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/Project.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/core/Sounder.h"
#include "game/owl/HeightSlider.h"
#include "game/owl/PlayerController.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kGroundProbe = 0.6f;
// The body's resting height over the ground: its collider's radius in the owl's template, inside the
// ground probe so that a resting owl counts as grounded.
constexpr float kBodyClearance = 0.5f;
// A step into a slope of up to 85 degrees ends at most twelve step lengths below its surface.
constexpr float kSteepestRise = 12;
constexpr float kJumpCooldown = 1.5f;
constexpr float kRunSeconds = 5;

uint32_t TerrainMask() {
    return engine::Project::GetMask({"terrain"});
}

}  // namespace

void PlayerController::UpdateMovement() {
    if (!player) return;
    const int64_t q = energyMax > 0 ? static_cast<int64_t>(energyCurrent) * 100 / energyMax : 0;
    runSpeed = maxspeed + static_cast<float>(q) / 20.0f;
    RotatePlayer();
    MovePlayer();
    const engine::Vector2 joy = gm->JoyPos;
    const bool atRest = joy == engine::Vector2(0, 0);
    if (atRest && eatf == 0) animstate = 0;
    tenergy += engine::Time::deltaTime();
    if (!atRest) {
        if (joy.y > 0.5f && tenergy > 1) {
            tenergy = 0;
            energyCurrent = std::max(SaturatingAdd(energyCurrent, -1), 0);
        }
    } else if (tenergy > 0.15f) {
        tenergy = 0;
        energyCurrent = std::min(SaturatingAdd(energyCurrent, 2), energyMax);
    }
}

void PlayerController::RotatePlayer() {
    const engine::Vector2 joy = gm->JoyPos;
    if (eatf == 0 && attackf == 0 && std::abs(joy.y) < 0.1f) animstate = std::abs(joy.x) < 0.6f ? 0 : 5;
    engine::Transform& body = player->transform();
    const engine::Vector3 angles = body.eulerAngles();
    const float pitch = engine::RoundHalfEven(angles.x);
    const float roll = engine::RoundHalfEven(angles.z);
    const float s = engine::Time::deltaTime() * runSpeed;
    const float v = heightSlider ? heightSlider->Value() : 0.0f;
    // Climbing holds the nose about 20 degrees up (pitch swings around 340), descending about 20 down,
    // otherwise it levels out; the wings always level out.
    float dx = 0;
    if (v > 0 && (pitch > 340 || pitch < 30)) {
        dx = -2 * s;
    } else if (pitch > 330) {
        dx = 2 * s;
    } else if (v < 0 && pitch < 20) {
        dx = 2 * s;
    } else if (pitch > 0 && pitch < 180) {
        dx = -2 * s;
    } else if (pitch > 180) {
        dx = 2 * s;
    }
    float dz = 0;
    if (roll > 0 && roll < 180) {
        dz = -2 * s;
    } else if (roll > 180) {
        dz = 2 * s;
    }
    body.Rotate({dx, joy.x * turnSpeed * 2, dz});
}

void PlayerController::MovePlayer() {
    if (eatf != 0 || attackf != 0) return;
    const float dt = engine::Time::deltaTime();
    vel = engine::Vector3(0);
    const float y = gm->JoyPos.y;
    const engine::Vector3 base = transform().forward() * runSpeed * dt;
    bool stepped = true;
    engine::Vector3 step{0};
    if (y > 0.8f) {
        animstate = 1;
        step = base * y * speedFocus / 1.2f;
    } else if (y > 0 && y < 0.8f) {
        animstate = 2;
        step = base * y * speedFocus / 1.8f;
    } else if (y < 0) {
        animstate = 5;
        step = base * y / 5.0f * speedFocus;
    } else {
        stepped = false;
    }
    if (stepped) {
        currentInertia = step;
        vel = step + currentInertia;
    } else {
        vel = currentInertia;
    }
    // The glide loses the same amount on every axis each step; only forward-going parts glide on.
    const float decay = inertia > 0 ? dt / inertia : 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        currentInertia[axis] = inertia > 0 ? std::max(currentInertia[axis] - decay, 0.0f) : 0.0f;
    }
    vel = ChangeHeight(vel);
    player->transform().Translate(vel, engine::Space::Self);
    StayAboveTerrain(glm::length(vel));
}

engine::Vector3 PlayerController::ChangeHeight(engine::Vector3 displacement) {
    // Per physics step, not scaled by time.
    const float h = runSpeed / 25.0f * (heightSlider ? heightSlider->Value() : 0.0f);
    if (h > 0 || !IsGrounded()) return displacement + engine::Vector3(0, h, 0);
    return displacement;
}

bool PlayerController::IsGrounded() const {
    if (!player) return false;
    const engine::Vector3 origin = player->transform().position();
    const uint32_t terrain = TerrainMask();
    for (const engine::Vector3& direction :
         {-engine::kUp, engine::kForward, -engine::kForward, engine::kRight, -engine::kRight}) {
        if (engine::Physics::Raycast(origin, direction, kGroundProbe, terrain, engine::QueryTriggers::Ignore))
            return true;
    }
    return false;
}

void PlayerController::StayAboveTerrain(float stepLength) {
    // Steps are written to the transform, which teleports the body past any collision: flying nose
    // down or into a hillside would otherwise sink the owl through the ground within a few steps.
    engine::Transform& body = player->transform();
    const engine::Vector3 at = body.position();
    const float lift = stepLength * kSteepestRise + kBodyClearance;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(at + engine::kUp * lift, -engine::kUp, lift + kBodyClearance, hit,
                                  TerrainMask(), engine::QueryTriggers::Ignore)) {
        return;
    }
    const float lowest = hit.point.y + kBodyClearance;
    if (at.y < lowest) body.SetPosition({at.x, lowest, at.z});
}

void PlayerController::PlayerRun() {
    animstate = 8;
    if (energyCurrent < 10 || waterCurrent < 5) return;
    energyCurrent -= 10;
    waterCurrent -= 5;
    speedFocus = 2;
    speedTimer = kRunSeconds;
}

void PlayerController::PlayerJump() {
    if (jumpf > 0) return;
    isJump = true;
    jumpf = kJumpCooldown;
    if (Sounder::Instance) Sounder::Instance->Play("horse_jump", 0.6f);
    if (auto* body = player ? player->GetComponent<engine::Rigidbody>() : nullptr; body && trJump) {
        body->SetVelocity((trJump->position() - player->transform().position()) * jumpSpeed);
    }
    if (engine::ClipState* hit = anim ? anim->State("getHit") : nullptr) {
        hit->wrapMode = engine::WrapMode::Once;
        anim->CrossFade("getHit");
    }
    animstate = 7;
}

}  // namespace game
