// BotController: creation, the per-frame order of a living animal, its motion states and reflection.
#include "game/creatures/BotController.h"

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/FadeRed.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/creatures/AnimalKind.h"
#include "game/owl/PlayerController.h"

#include <cmath>
#include <string>

namespace game {
namespace {

/// Height difference to the owl, units, within which an animal notices it at all.
constexpr float kNoticeHeight = 1.6f;
/// Seconds between two bite tests of a chasing animal.
constexpr float kBiteInterval = 1.5f;

/// Heading of a rotation about the vertical, degrees: the direction its forward axis points in the level.
float YawOf(const engine::Quaternion& rotation) {
    // atan2(x, z) reads only the horizontal part of the turned axis, so pitch and roll drop out:
    // an axis along +z gives 0 degrees, one along +x gives 90.
    const engine::Vector3 forward = rotation * engine::kForward;
    return glm::degrees(std::atan2(forward.x, forward.z));
}

engine::Quaternion Heading(float degrees) {
    return glm::angleAxis(glm::radians(degrees), engine::kUp);
}

// Both points arrive as copies, so flattening them leaves the caller's vectors alone. Between (3,
// 10, 4) and the origin the result is 25, not 125.
float HorizontalSqrDistance(engine::Vector3 a, engine::Vector3 b) {
    a.y = 0;
    b.y = 0;
    return engine::SqrMagnitude(a - b);
}

}  // namespace

void BotController::Awake() {
    if (engine::Object* manager = engine::Object::Find("GameManager")) {
        gm = manager->GetComponent<GameManager>();
        plc = manager->GetComponent<PlayerController>();
    }
    // Stays null without a manager or an owl; React then leaves the animal wandering.
    trPlayer = gm && gm->PL ? &gm->PL->transform() : nullptr;
    trThis = &transform();
    isInWater = false;
    dedtimer = DEADTIMER;
    healthCurrent = healthMax;
    // Squared in place so that later tests need no square root: a template radius of 20 becomes
    // 400. Anything that writes these two fields after this point must supply squared values.
    distToFollow *= distToFollow;
    distToAttack *= distToAttack;
    if (const AnimalKind* kind = AnimalKindFromName(object().name)) botType = kind->code;
    anim = GetComponentInChildren<engine::Animation>();
}

void BotController::OnEnable() {
    // The state is set directly rather than through ChangeState, so the creation clip plays
    // instead of the walk clip.
    state = AWALK;
    if (const AnimalKind* kind = Kind()) PlayClip(kind->creationClip);
}

void BotController::Update() {
    // Outside play everything stands still, including the removal countdown of a dead animal.
    if (!gm || gm->gameState != GameState::Play) return;
    const float dt = engine::Time::deltaTime();
    // This branch returns before the health test, so Die runs at most once and a reward is not
    // paid again on later frames.
    if (isded) {
        dedtimer -= dt;
        if (dedtimer < 0) engine::Destroy(&object());
        return;
    }
    if (healthCurrent > 0) {
        // Tested anew every frame, so clearing the flag alone would not calm a hurt animal; the
        // border also lowers healthMax to the present health.
        if (healthCurrent < healthMax) agressive = true;
        // Uses the runSpeed that React left on the previous frame. With a runSpeed of 2 the animal
        // walks 6 units per second and runs 10; in the idle and attack states it is not moved
        // here.
        if (state == AWALK) Walk(3, dt);
        if (state == ARUN) Walk(5, dt);
        // A rare draw shared out over the frames keeps the animals from all changing pace at once.
        if (engine::Time::frameCount() % 12 == 0) {
            // Only 1 and 2 change anything. At 60 frames per second there are five draws a second,
            // so each change comes about once in 16 seconds.
            tmp_s = engine::Random::Range(1, 80);
            if (tmp_s == 2) ChangeState(AWALK);
            if (tmp_s == 1) ChangeState(ARUN);
        }
        // Comes after the draw, so a chase or flight overrides the pace just drawn.
        React(dt);
    } else if (!object().CompareTag("Comp")) {
        // An animal tagged "Comp" does not get here: at zero health it stops moving but neither
        // dies nor pays.
        Die();
    }
}

void BotController::React(float dt) {
    if (!trPlayer) {
        runSpeed = speedAnimal;
        return;
    }
    const engine::Vector3 own = transform().position();
    const engine::Vector3 owl = trPlayer->position();
    if (object().CompareTag("Animal")) {
        ddd = engine::SqrMagnitude(own - owl);
        dddxy = HorizontalSqrDistance(own, owl);
        // Height is left out, so an owl far overhead does not cause removal, while one 130 units
        // away across the ground (16900) does.
        if (dddxy > DISTTODESTROYSQR && !iNeed) engine::Destroy(&object());
        // The radius alone is not enough: an owl hovering 5 units above stays unnoticed even when
        // it is well inside distToFollow.
        const bool noticed = ddd < distToFollow && std::abs(own.y - owl.y) < kNoticeHeight;
        if (noticed && agressive) {
            Chase(dt);
            return;
        }
        if (noticed && coward) {
            // On top of the state's own motion: it runs on along its circle, not away from the owl.
            Walk(5, dt);
            ChangeState(ARUN);
            return;
        }
        // Restores full speed once a chase, which may have cut it to a quarter, is over.
        runSpeed = speedAnimal;
    } else if (object().CompareTag("food")) {
        ddd = engine::SqrMagnitude(own - owl);
        // Here height counts too; the limit is about 95 units in a straight line.
        if (ddd > 9000 && !iNeed) engine::Destroy(&object());
        runSpeed = speedAnimal;
    }
}

void BotController::Chase(float dt) {
    runSpeed = speedAnimal;
    const engine::Vector3 own = transform().position();
    tq = engine::LookRotation(trPlayer->position() - own, engine::kUp);
    // Only the heading of tq is applied, since TurnYaw works on level rotations. A backward model
    // gets 180 degrees more because Walk moves it along -forward, which then points at the owl.
    transform().SetRotation(Heading(YawOf(tq) + (moveback ? 180.0f : 0.0f)));
    // The factor applies to a squared reach: a reach of 4 units is stored as 16, so the animal
    // counts as close under 12, about 3.5 units.
    const bool close = ddd < 0.75f * distToAttack;
    if (close) ChangeState(AATTACK);
    // Counts down only during a chase, so an interrupted wait resumes where it stopped. At zero
    // the test is made at once, and the wait restarts whether or not the bite lands.
    if (timeAttack > 0) {
        timeAttack -= dt;
    } else {
        BiteTest();
        timeAttack = kBiteInterval;
    }
    runSpeed = close ? speedAnimal * 0.25f : speedAnimal;
}

void BotController::BiteTest() {
    tmp_s = 0;
    const engine::Vector3 mouth = head ? head->transform().position() : transform().position();
    if (engine::SqrMagnitude(mouth - trPlayer->position()) < distToAttack) {
        // Widened before the minus sign, because negating the lowest int32_t would overflow.
        if (plc) plc->healthCurrent = SaturatingAdd(plc->healthCurrent, -static_cast<int64_t>(damage));
        engine::Object* flash = engine::Object::Find("FadeRed");
        if (auto* fade = flash ? flash->GetComponent<FadeRed>() : nullptr) fade->StartFade();
        if (const AnimalKind* kind = Kind()) {
            if (!kind->biteSound.empty() && plc) plc->SoundPlay(std::string(kind->biteSound));
            PlayClip(kind->biteClip);
        }
        ChangeState(AATTACK);
    }
    // Measured from the body, not the mouth. With a reach of 4 units the animal runs again beyond
    // about 5.7; between that and the close range the state is left as it is.
    if (ddd > 2 * distToAttack) ChangeState(ARUN);
}

// Turning before each step bends the path into a circle: at 30 degrees and 6 units per second, one
// lap takes 12 seconds and 72 units.
void BotController::Walk(float factor, float dt) {
    TurnYaw(turnSpeed * dt);
    const float along = moveback ? -1.0f : 1.0f;
    engine::Transform& self = transform();
    self.Translate(self.forward() * (along * runSpeed * factor * dt), engine::Space::World);
}

void BotController::TurnYaw(float degrees) {
    engine::Transform& self = transform();
    const engine::Quaternion rotation = self.rotation();
    // Every turn leaves a rotation about the vertical alone, and another turn composes with it exactly;
    // any other rotation first loses its pitch and roll.
    const bool level = rotation.x == 0 && rotation.z == 0;
    // The turn is the same every frame of a steady frame rate: its sine and cosine are worked out once.
    if (!(degrees == turnDegrees_)) {
        // The stored angle starts as NaN, which equals nothing, so the first turn always fills the
        // cache.
        turnDegrees_ = degrees;
        turn_ = Heading(degrees);
    }
    // Normalizing keeps rounding errors from building up over thousands of composed turns.
    self.SetRotation(glm::normalize(turn_ * (level ? rotation : Heading(YawOf(rotation)))));
}

void BotController::ChangeState(int a) {
    // Stored before the kind is looked up, so an animal of no known kind still changes its motion,
    // just without a clip.
    state = a;
    const AnimalKind* kind = Kind();
    if (!kind) return;
    switch (a) {
        case AIDLE:
            PlayClip(kind->idleClip);
            break;
        case ARUN:
            PlayClip(kind->runClip);
            break;
        case AWALK:
            PlayClip(kind->walkClip);
            break;
        case AATTACK:
            // While the clip named by attackHeldBy is playing, the attack clip does not cut it
            // off; BiteTest starts the bite clip just before coming here.
            if (kind->attackHeldBy.empty() || !anim || !anim->IsPlaying(std::string(kind->attackHeldBy)))
                PlayClip(kind->attackClip);
            break;
        default:
            break;
    }
}

const AnimalKind* BotController::Kind() const {
    // Looked up by the stored code, so it still works after Die has renamed the object.
    return AnimalKindOfCode(botType);
}

void BotController::PlayClip(std::string_view clip) {
    // A kind without a clip for some state simply keeps its current animation.
    if (clip.empty() || !anim) return;
    if (Kind() && Kind()->loopsClips) anim->wrapMode = engine::WrapMode::Loop;
    anim->Play(std::string(clip));
}

// The private turn cache is left out, as TurnYaw can rebuild it at any time.
void BotController::Reflect(engine::TypeBuilder<BotController>& t) {
    t.Field("damage", &BotController::damage).Field("botType", &BotController::botType);
    t.Field("distToFollow", &BotController::distToFollow).Field("distToAttack", &BotController::distToAttack);
    t.Field("speedAnimal", &BotController::speedAnimal).Field("healthCurrent", &BotController::healthCurrent);
    t.Field("healthMax", &BotController::healthMax).Field("agressive", &BotController::agressive);
    t.Field("coward", &BotController::coward).Field("state", &BotController::state);
    t.Field("head", &BotController::head).Field("moveback", &BotController::moveback);
    t.Field("runSpeed", &BotController::runSpeed).Field("turnSpeed", &BotController::turnSpeed);
    t.Field("isded", &BotController::isded).Field("canBeInWater", &BotController::canBeInWater);
    t.Field("isInWater", &BotController::isInWater).Field("anim", &BotController::anim);
    t.Field("rt", &BotController::rt).Field("fly", &BotController::fly).Field("gm", &BotController::gm);
    t.Field("tv", &BotController::tv).Field("tq", &BotController::tq);
    t.Field("ddd", &BotController::ddd).Field("dddxy", &BotController::dddxy);
    t.Field("iNeed", &BotController::iNeed).Field("type", &BotController::type);
    t.Field("trPlayer", &BotController::trPlayer).Field("trThis", &BotController::trThis);
    t.Field("plc", &BotController::plc).Field("tmp_s", &BotController::tmp_s);
    t.Field("timeAttack", &BotController::timeAttack).Field("dedtimer", &BotController::dedtimer);
    t.Method("ChangeState", &BotController::ChangeState);
}

QUEN_REGISTER(BotController, engine::Behaviour);

}  // namespace game
