// Bird: creation, the two routines, the frame of a living eagle, its death and reflection.
#include "game/creatures/Bird.h"

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "game/core/FadeRed.h"
#include "game/core/GameManager.h"
#include "game/core/RewardText.h"
#include "game/core/Saturating.h"
#include "game/core/Sounder.h"
#include "game/missions/TaskAuxScript.h"
#include "game/owl/PlayerController.h"

#include <chrono>
#include <limits>

namespace game {
namespace {

/// Seconds between two bite tests of a hunting eagle.
constexpr float kBiteInterval = 1.5f;
/// Seconds a dead eagle stays before removal.
constexpr float kDeadSeconds = 8.0f;

/// A seed for an eagle's own generator: the clock in a window, the engine's seeded generator in the
/// headless runner and tests, so their runs repeat exactly.
uint64_t EagleSeed() {
    // Each eagle takes one number from the shared generator, so the order in which eagles awake
    // decides their seeds.
    if (engine::Platform::Host() == engine::PlatformHost::Headless)
        return engine::Random::Generator().NextU32();
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

void Bird::Awake() {
    // One object carries both the manager and the owl's controller. If it is not found, the
    // handles stay empty and Update returns at once.
    if (engine::Object* manager = engine::Object::Find("GameManager")) {
        gameManager = manager->GetComponent<GameManager>();
        playerController = manager->GetComponent<PlayerController>();
    }
    player = gameManager ? gameManager->playerHead : nullptr;
    stateRandomizer.Seed(EagleSeed());
    timeAttack = 0;
    isDead = false;
    anim = GetComponentInChildren<engine::Animation>();
    rb = GetComponent<engine::Rigidbody>();
    deadTimer = kDeadSeconds;
}

void Bird::Start() {
    StartCoroutine(ChangeStateRandomly());
    StartCoroutine(ChangeDirectionRandomly());
    // Set after the routines are started, so any pace chosen while they start gives way to Walk.
    state = BotState::Walk;
}

float Bird::DistanceToPlayer() const {
    // Without the owl's head nothing is near: the eagle just drifts.
    return player ? glm::distance(transform().position(), player->position())
                  : std::numeric_limits<float>::infinity();
}

// Nearer than attackDistance the state set by Hunt or Flee is left alone. Death is noticed at the
// next loop test, so the routine may outlive the eagle's death by one wait.
engine::Routine Bird::ChangeStateRandomly() {
    while (state != BotState::Death) {
        if (DistanceToPlayer() > attackDistance)
            state = stateRandomizer.Range(0, 2) == 0 ? BotState::Walk : BotState::Run;
        co_await engine::WaitForSeconds{secondsBeforeChangeState};
    }
}

engine::Routine Bird::ChangeDirectionRandomly() {
    while (state != BotState::Death) {
        if (DistanceToPlayer() > distToFollow) {
            if (state != BotState::Idle) {
                // Dropping the height makes the length vary: (0.6, 0.8, 0) becomes (0.6, 0, 0), a
                // drift at 0.6 of the walk or run speed.
                const engine::Vector3 point = engine::Random::onUnitSphere();
                currentDirection = {point.x, 0, point.z};
                transform().LookAt(transform().position() + currentDirection, engine::kUp);
            } else {
                currentDirection = engine::Vector3(0);
            }
        }
        co_await engine::WaitForSeconds{secondsBeforeChangeState};
    }
}

void Bird::Update() {
    // Without the game manager there is no play to take part in.
    if (!gameManager) return;
    const float dt = engine::Time::deltaTime();
    // isDead must be tested before the health: a dead eagle's health stays at 0 or below, and Die
    // would pay the reward again every frame.
    if (gameManager->gameState != GameState::Play || isDead) {
        deadTimer -= dt;
        if (deadTimer < 0) engine::Destroy(&object());
        return;
    }
    if (Health() <= 0) {
        Die();
        return;
    }
    // Nothing here clears the flag, and Hunt is chosen before Flee below, so a coward that has
    // been hurt turns to hunting.
    if (Health() < HealthMax()) agressive = true;
    // Only Walk and Run move the eagle; in Idle and Attack it holds its place.
    if (state == BotState::Walk)
        transform().Translate(currentDirection * (walkSpeed * dt), engine::Space::World);
    if (state == BotState::Run)
        transform().Translate(currentDirection * (runSpeed * dt), engine::Space::World);
    // Waiting until no clip plays lets a bite clip finish before the flying clip returns.
    if (anim && !animationOnFly.empty() && !anim->isPlaying()) PlayClip(animationOnFly);
    if (!player) return;
    // Kept squared to spare a root, so the limits compared with it are squared too: distToDestroy
    // 10000 means 100 units.
    sqrMagnitudeToPlayer = engine::SqrMagnitude(player->position() - transform().position());
    if (sqrMagnitudeToPlayer > distToDestroy && !dontDestroyIfPlayerRemote) engine::Destroy(&object());
    // Counts down before the range test, so an eagle that has been away long enough can bite on
    // its first hunting frame.
    timeAttack -= dt;
    if (sqrMagnitudeToPlayer >= distToFollow) return;
    if (agressive) {
        Hunt();
    } else if (coward) {
        Flee(dt);
    }
}

void Bird::Hunt() {
    transform().LookAt(player->position(), engine::kUp);
    // Not normalised: the farther the owl, the faster the dive.
    currentDirection = player->position() - transform().position();
    // With distToAttack 16, a squared distance below 12 stops the eagle at once, even between bite
    // tests. When a test is due, below 16 it bites, between 16 and 32 it walks and above 32 it
    // runs; at exactly 16 it walks and at exactly 32 the state stays.
    if (sqrMagnitudeToPlayer < 0.75f * distToAttack) state = BotState::Attack;
    if (timeAttack > 0) return;
    if (sqrMagnitudeToPlayer < distToAttack) {
        if (Sounder::Instance) Sounder::Instance->Play(soundOnAttack);
        // The damage is widened before it is negated, so the lowest int32_t value cannot overflow.
        if (playerController)
            playerController->healthCurrent =
                SaturatingAdd(playerController->healthCurrent, -static_cast<int64_t>(damage));
        engine::Object* flash = engine::Object::Find("FadeRed");
        if (auto* fade = flash ? flash->GetComponent<FadeRed>() : nullptr) fade->StartFade();
        PlayClip(animationOnAttack);
    } else if (sqrMagnitudeToPlayer < 2 * distToAttack) {
        state = BotState::Walk;
    } else if (sqrMagnitudeToPlayer > 2 * distToAttack) {
        state = BotState::Run;
    }
    // Restarted whether or not the bite landed, so an owl that slips into reach just after a test
    // has up to 1.5 seconds before the next.
    timeAttack = kBiteInterval;
}

// Turns steadily instead of steering by the owl's position: turnSpeed 90 is a quarter turn per
// second, flown as an arc. Pitch and roll are set to 0, which keeps the flight level.
void Bird::Flee(float dt) {
    const float yaw = transform().eulerAngles().y + turnSpeed * dt;
    transform().SetEulerAngles({0, yaw, 0});
    transform().Translate(transform().forward() * (runSpeed * dt), engine::Space::World);
    state = BotState::Run;
}

// Runs once per eagle, since isDead keeps Update from getting here again. The Death state also
// ends both routines at their next test.
void Bird::Die() {
    isDead = true;
    state = BotState::Death;
    // The old name is kept behind the prefix: "Eagle" becomes "FOODEagle".
    object().name = "FOOD" + object().name;
    // Update no longer moves a dead eagle, so gravity takes over and brings the body down.
    if (rb) rb->SetUseGravity(true);
    PlayClip(animationOnDeath);
    if (playerController) playerController->SoundPlay(soundOnDeath);
    if (Sounder::Instance) Sounder::Instance->Play("get_goins");
    if (gameManager) {
        GameManager::PlayerData& info = gameManager->playerInfo;
        // One number pays both: playerXP 30 adds 30 experience and 30 gold, each stopping at its
        // type's limit.
        info.XP = SaturatingAdd(info.XP, playerXP);
        info.xpCurrency = SaturatingAdd(info.xpCurrency, playerXP);
        RewardText::Announce(transform().position(), playerXP, playerXP);
    }
    // Only the kill count depends on the mission zone; the reward above is paid anywhere.
    if (playerController && playerController->task_aux && playerController->task_aux->correct_zone)
        playerController->IncrementKilledBots(npcType);
}

void Bird::GetHit() {
    if (!soundOnGetHit.empty() && Sounder::Instance) Sounder::Instance->Play(soundOnGetHit);
}

// The one place that handles a missing animation or an empty clip name, so callers pass their
// fields unchecked.
void Bird::PlayClip(const std::string& clip) {
    if (anim && !clip.empty()) anim->Play(clip);
}

// The generator is left out because Awake seeds it. Awake also sets timeAttack, isDead and
// deadTimer, so values given to them earlier do not last.
void Bird::Reflect(engine::TypeBuilder<Bird>& t) {
    t.Field("npcType", &Bird::npcType).Field("health", &Bird::health).Field("healthMax", &Bird::healthMax);
    t.Field("attackDistance", &Bird::attackDistance).Field("turnSpeed", &Bird::turnSpeed);
    t.Field("walkSpeed", &Bird::walkSpeed).Field("runSpeed", &Bird::runSpeed);
    t.Field("dontDestroyIfPlayerRemote", &Bird::dontDestroyIfPlayerRemote);
    t.Field("distToDestroy", &Bird::distToDestroy).Field("agressive", &Bird::agressive);
    t.Field("distToFollow", &Bird::distToFollow).Field("distToAttack", &Bird::distToAttack);
    t.Field("damage", &Bird::damage).Field("soundOnDeath", &Bird::soundOnDeath);
    t.Field("soundOnAttack", &Bird::soundOnAttack).Field("soundOnGetHit", &Bird::soundOnGetHit);
    t.Field("animationOnDeath", &Bird::animationOnDeath).Field("animationOnFly", &Bird::animationOnFly);
    t.Field("animationOnAttack", &Bird::animationOnAttack).Field("playerXP", &Bird::playerXP);
    t.Field("coward", &Bird::coward).Field("gameManager", &Bird::gameManager);
    t.Field("playerController", &Bird::playerController).Field("isDead", &Bird::isDead);
    t.Field("state", &Bird::state).Field("secondsBeforeChangeState", &Bird::secondsBeforeChangeState);
    t.Field("player", &Bird::player).Field("sqrMagnitudeToPlayer", &Bird::sqrMagnitudeToPlayer);
    t.Field("timeAttack", &Bird::timeAttack).Field("anim", &Bird::anim);
    t.Field("currentDirection", &Bird::currentDirection).Field("rb", &Bird::rb);
    t.Field("deadTimer", &Bird::deadTimer);
}

QUEN_REGISTER(Bird, Bot);

}  // namespace game
