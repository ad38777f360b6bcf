// PlayerController: creation, the per-frame order of work, accessors and reflection.
#include "game/owl/PlayerController.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/core/HoltAdsManager.h"
#include "game/core/Sounder.h"
#include "game/missions/TaskAuxScript.h"
#include "game/owl/HeightSlider.h"
#include "game/owl/PlayerTriggerCollider.h"

#include <algorithm>

namespace game {
namespace {

/// current / maximum for a bar; a maximum of 0 or less (never set by the game) shows empty.
float Fraction(int32_t current, int32_t maximum) {
    // Both values are cast before dividing, since 30 / 100 in integers would be 0.
    return maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.0f;
}

void SetFill(const engine::Handle<engine::UiImage>& bar, int32_t current, int32_t maximum) {
    // An unassigned bar is skipped, so a scene may leave any of the four out.
    if (bar) bar->SetFillAmount(Fraction(current, maximum));
}

}  // namespace

// Places the player, records the starting speed and scale, then resolves the objects the other
// methods rely on. The GameManager must be looked up before the last block, which loads the stored
// data and fills the stats; without one, both steps are skipped and Playing stays false.
void PlayerController::Awake() {
    PlaceAtStart();
    maxspeed = runSpeed;
    if (trForward) trforlocalscale = trForward->localScale();
    // The list is rebuilt from the objects tagged at this moment; one created later is not added
    // here.
    animals.clear();
    for (engine::Object* animal : engine::Object::FindGameObjectsWithTag("Animal"))
        animals.emplace_back(animal);
    // Either the player or its Rigidbody may be missing; the null result then skips the call.
    if (auto* body = player ? player->GetComponent<engine::Rigidbody>() : nullptr) body->SetUseGravity(false);
    gm = GetComponent<GameManager>();
    mesh = engine::Object::Find("MeshPlayer");
    // Depends on the lookup by name above: with no object called MeshPlayer, anim is null as well.
    anim = mesh ? mesh->GetComponent<engine::Animation>() : nullptr;
    attacktimer = 0.8f;
    animstate = 0;
    if (gm) {
        gm->LoadPlayerData();
        FillStats();
        // Runs after loading, so a stored level of 0 or less is raised to 1 before play begins.
        if (gm->playerInfo.PLEVEL <= 1) gm->playerInfo.PLEVEL = 1;
    }
}

void PlayerController::OnDestroy() {
    // Clears the shared handle only while it still refers to this controller, so destroying an old
    // one does not drop another that has taken its place.
    if (Instance == this) Instance.reset();
}

// Sound, low-health tracking, death, the speed timer and the bars are handled in every game state;
// the stats, animation, animal and mission steps at the end run only during play.
void PlayerController::Update() {
    EnvironmentSound();
    if (move && base_runSpeed > 0) {
        // The factor of 0.5 puts normal pitch at twice the base speed: running at base_runSpeed
        // with speedFocus 1 gives 0.5, raised to 0.7, while speedFocus 2 gives 1.0. The 1.5
        // ceiling is reached at three times the base. The test above keeps the divisor positive.
        move->pitch = std::clamp(runSpeed * 0.5f * speedFocus / base_runSpeed, 0.7f, 1.5f);
    }
    TrackLowHealth();
    // oneDeath is a latch: health stays at 0 or below on later frames, and without it the sound
    // and the coroutine would start again on each of them.
    if (healthCurrent <= 0 && !oneDeath) {
        oneDeath = true;
        SoundPlay("owl_hit");
        if (auto* image = FadeDeath ? FadeDeath->GetComponent<engine::UiImage>() : nullptr)
            image->SetEnabled(true);
        animstate = 12;
        StartCoroutine(death());
    }
    // speedFocus lasts only as long as this timer. Whoever changes it must also set a positive
    // speedTimer, or the next Update puts it back to 1. The frame that takes the timer below 0
    // still keeps the changed speed; the following one resets both.
    if (speedTimer > 0) {
        speedTimer -= engine::Time::deltaTime();
    } else {
        speedFocus = 1;
        speedTimer = 0;
    }
    SetFill(barHealth, healthCurrent, healthMax);
    SetFill(barEnergy, energyCurrent, energyMax);
    SetFill(barFood, foodCurrent, foodMax);
    SetFill(barWater, waterCurrent, waterMax);
    // Only the upper limit is enforced here, so code that adds to a stat may overshoot its
    // maximum, but a value below 0 passes through.
    healthCurrent = std::min(healthCurrent, healthMax);
    energyCurrent = std::min(energyCurrent, energyMax);
    foodCurrent = std::min(foodCurrent, foodMax);
    waterCurrent = std::min(waterCurrent, waterMax);
    if (Playing()) {
        UpdateStats();
        AnimUpdate();
        AnimalEvents();
        UpdateMissionCheck();
    }
}

void PlayerController::FixedUpdate() {
    // Movement belongs to the physics step rather than Update, and stops in any state other than
    // Play.
    if (Playing()) UpdateMovement();
}

void PlayerController::TrackLowHealth() {
    // Widened to 64 bits because health * 100 would overflow 32 bits above about 21 million. The
    // division drops the remainder, so 259 of 1000 counts as 25 and is low, while 260 is not. A
    // maximum of 0 or less also counts as low.
    const int64_t percent = healthMax > 0 ? static_cast<int64_t>(healthCurrent) * 100 / healthMax : 0;
    const bool low = percent <= 25;
    if (!low) {
        // Above a quarter hpCheck follows health both ways. While low it only moves down, so it
        // holds the lowest health seen until recovery.
        hpCheck = healthCurrent;
    } else if (healthCurrent < hpCheck) {
        hpCheck = healthCurrent;
    }
    // The bar warns while health is at a quarter or less, and stops once it has recovered.
    if (inHp) inHp->SetBool("LOW", low);
}

bool PlayerController::Playing() const {
    // A missing GameManager counts as not playing, which lets Update and FixedUpdate skip their
    // gameplay steps without a null check of their own.
    return gm && gm->gameState == GameState::Play;
}

void PlayerController::PlaceAtStart() {
    // Without a start marker the player keeps the pose it had in the scene.
    if (!player || !stPos) return;
    player->transform().SetPosition(stPos->position());
    player->transform().SetRotation(stPos->rotation());
}

// Copies whatever the maxima are at the time of the call, so a change to a maximum has to come
// first to be included.
void PlayerController::FillStats() {
    healthCurrent = healthMax;
    energyCurrent = energyMax;
    foodCurrent = foodMax;
    waterCurrent = waterMax;
}

int PlayerController::GetXP() const {
    // XP lives in the GameManager's playerInfo and not here, so a result of 0 can also mean that
    // there is no manager.
    return gm ? gm->playerInfo.XP : 0;
}

int PlayerController::GetPLEVEL() const {
    return gm ? gm->playerInfo.PLEVEL : 0;
}

void PlayerController::SetXP(int x) {
    // The write is dropped silently without a manager.
    if (gm) gm->playerInfo.XP = x;
}

void PlayerController::SetPLEVEL(int x) {
    // Stores the level as given; the minimum of 1 is applied only in Awake.
    if (gm) gm->playerInfo.PLEVEL = x;
}

void PlayerController::SoundPlay(const std::string& s) {
    // Gameplay code can ask for a sound by name without checking for a Sounder; in a scene that
    // has none the request does nothing.
    if (Sounder::Instance) Sounder::Instance->Play(s);
}

void PlayerController::UpdateDebug() {}

void PlayerController::RequestInterstitial() {
    // Does nothing when no ads manager exists, so callers need no check.
    if (HoltAdsManager::Instance) HoltAdsManager::Instance->ShowInterstitial();
}

// The strings are the names by which fields and methods are known outside the C++ code. Renaming a
// member is harmless while its string stays the same; changing the string breaks data that uses
// the old name.
void PlayerController::Reflect(engine::TypeBuilder<PlayerController>& t) {
    t.Field("player", &PlayerController::player).Field("gm", &PlayerController::gm);
    t.Field("healthMax", &PlayerController::healthMax).Field("energyMax", &PlayerController::energyMax);
    t.Field("foodMax", &PlayerController::foodMax).Field("waterMax", &PlayerController::waterMax);
    t.Field("healthCurrent", &PlayerController::healthCurrent)
        .Field("energyCurrent", &PlayerController::energyCurrent);
    t.Field("foodCurrent", &PlayerController::foodCurrent)
        .Field("waterCurrent", &PlayerController::waterCurrent);
    t.Field("barHealth", &PlayerController::barHealth).Field("barEnergy", &PlayerController::barEnergy);
    t.Field("barFood", &PlayerController::barFood).Field("barWater", &PlayerController::barWater);
    t.Field("inHp", &PlayerController::inHp)
        .Field("inFd", &PlayerController::inFd)
        .Field("inWt", &PlayerController::inWt);
    t.Field("counterLEVEL", &PlayerController::counterLEVEL).Field("FadeDeath", &PlayerController::FadeDeath);
    t.Field("stPos", &PlayerController::stPos).Field("base_runSpeed", &PlayerController::base_runSpeed);
    t.Field("runSpeed", &PlayerController::runSpeed).Field("maxspeed", &PlayerController::maxspeed);
    t.Field("speedFocus", &PlayerController::speedFocus).Field("speedTimer", &PlayerController::speedTimer);
    t.Field("oneDeath", &PlayerController::oneDeath).Field("hpCheck", &PlayerController::hpCheck);
    // The quoted name and the member pointer refer to the controller's own field, not to the
    // builder parameter, which hides it inside this function.
    t.Field("t", &PlayerController::t).Field("trForward", &PlayerController::trForward);
    t.Field("trforlocalscale", &PlayerController::trforlocalscale).Field("trft", &PlayerController::trft);
    t.Field("animals", &PlayerController::animals).Field("mesh", &PlayerController::mesh);
    t.Field("anim", &PlayerController::anim).Field("animstate", &PlayerController::animstate);
    t.Field("attacktimer", &PlayerController::attacktimer).Field("attackf", &PlayerController::attackf);
    t.Field("eatf", &PlayerController::eatf).Field("jumpf", &PlayerController::jumpf);
    t.Field("isJump", &PlayerController::isJump).Field("move", &PlayerController::move);
    t.Field("windSound", &PlayerController::windSound)
        .Field("environmentSound", &PlayerController::environmentSound);
    t.Field("stayAnims", &PlayerController::stayAnims);
    t.Field("inertia", &PlayerController::inertia).Field("turnSpeed", &PlayerController::turnSpeed);
    t.Field("currentInertia", &PlayerController::currentInertia).Field("vel", &PlayerController::vel);
    t.Field("tenergy", &PlayerController::tenergy).Field("heightSlider", &PlayerController::heightSlider);
    t.Field("trJump", &PlayerController::trJump).Field("jumpSpeed", &PlayerController::jumpSpeed);
    t.Field("inair", &PlayerController::inair);
    t.Field("PTC", &PlayerController::PTC).Field("PTCBack", &PlayerController::PTCBack);
    t.Field("Damage", &PlayerController::Damage).Field("attackSpeed", &PlayerController::attackSpeed);
    t.Field("btnFood", &PlayerController::btnFood).Field("eat_sprite", &PlayerController::eat_sprite);
    t.Field("drink_sprite", &PlayerController::drink_sprite);
    t.Field("currentRat", &PlayerController::currentRat)
        .Field("currentRabbit", &PlayerController::currentRabbit);
    t.Field("currentAlcatraz", &PlayerController::currentAlcatraz)
        .Field("currentStag", &PlayerController::currentStag);
    t.Field("currentRaven", &PlayerController::currentRaven)
        .Field("currentMagpie", &PlayerController::currentMagpie);
    t.Field("currentFox", &PlayerController::currentFox).Field("currentBoar", &PlayerController::currentBoar);
    t.Field("currentBear", &PlayerController::currentBear)
        .Field("currentWolf", &PlayerController::currentWolf);
    t.Field("currentHorse", &PlayerController::currentHorse)
        .Field("currentSnake", &PlayerController::currentSnake);
    t.Field("currentChicken", &PlayerController::currentChicken)
        .Field("currentGoat", &PlayerController::currentGoat);
    t.Field("currentMan", &PlayerController::currentMan)
        .Field("currentWizard", &PlayerController::currentWizard);
    t.Field("currentEagle", &PlayerController::currentEagle)
        .Field("currentWolfGang", &PlayerController::currentWolfGang);
    t.Field("currentFoxGang", &PlayerController::currentFoxGang);
    t.Field("currentEagleGang", &PlayerController::currentEagleGang);
    t.Field("currentBearGang", &PlayerController::currentBearGang);
    t.Field("currentEat", &PlayerController::currentEat)
        .Field("currentLevel", &PlayerController::currentLevel);
    t.Field("currentHair", &PlayerController::currentHair)
        .Field("currentChild", &PlayerController::currentChild);
    t.Field("task_aux", &PlayerController::task_aux).Field("TEXTMISS", &PlayerController::TEXTMISS);
    t.Field("TEXTMISS2", &PlayerController::TEXTMISS2).Field("TEXTINFO", &PlayerController::TEXTINFO);
    // From here on methods are registered instead of fields, which makes them reachable by name; a
    // new one that has to be called that way needs its own entry.
    t.Method("SetXP", &PlayerController::SetXP).Method("SetPLEVEL", &PlayerController::SetPLEVEL);
    t.Method("SoundPlay", &PlayerController::SoundPlay).Method("UpdateDebug", &PlayerController::UpdateDebug);
    t.Method("death", &PlayerController::death).Method("TimeAds", &PlayerController::TimeAds);
    t.Method("PlayerRun", &PlayerController::PlayerRun).Method("PlayerJump", &PlayerController::PlayerJump);
    t.Method("TestBreed", &PlayerController::TestBreed);
    t.Method("WINWIN", &PlayerController::WINWIN);
    t.Method("PlayerAttack", &PlayerController::PlayerAttack)
        .Method("SpellHeal", &PlayerController::SpellHeal);
    t.Method("SpellBeckAttack", &PlayerController::SpellBeckAttack)
        .Method("SpellSwipe", &PlayerController::SpellSwipe);
    t.Method("PlayerFood", &PlayerController::PlayerFood);
}

QUEN_REGISTER(PlayerController, engine::Behaviour);

}  // namespace game
