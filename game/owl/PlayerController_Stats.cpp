// PlayerController: the per-frame stats of a playing owl — probe pulse, level-up, hunger and thirst.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/UiText.h"
#include "game/core/FadeRed.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/owl/PlayerController.h"

namespace game {
namespace {

// Pulses the forward probe, tests for a level-up, lets food and water run down and then writes the
// level to its label, all from UpdateStats. The label comes last so a level just gained already
// shows. Probe and hunger keep separate clocks, trft and t, fed by frame time, and the level data
// is read through gm, which must be set.
bool GrantsAllySlot(int32_t level) {
    return level == 5 || level == 15 || level == 25 || level == 30 || level == 35 || level == 50;
}

bool GrantsChildSlot(int32_t level) {
    return level == 10 || level == 20;
}

}  // namespace

void PlayerController::UpdateStats() {
    if (trForward) {
        // Once a second the probe's depth collapses for one frame, so its trigger sees its contacts afresh.
        trForward->SetLocalScale(trforlocalscale);
        trft += engine::Time::deltaTime();
        if (trft > 1) {
            trft = 0;
            trForward->SetLocalScale({trforlocalscale.x, trforlocalscale.y, 0.01f});
        }
    }
    LevelUp();
    HungerAndThirstTick();
    if (counterLEVEL) counterLEVEL->text = std::to_string(gm->playerInfo.PLEVEL);
}

void PlayerController::LevelUp() {
    GameManager::PlayerData& info = gm->playerInfo;
    // XP must exceed the threshold; reaching it exactly is not enough.
    if (info.XP <= info.LevelUpThreshold()) return;
    SoundPlay("event");
    info.PLEVEL = SaturatingAdd(info.PLEVEL, 1);
    // Tested on the raised level, so the step from 4 to 5 grants the slot.
    if (GrantsAllySlot(info.PLEVEL)) info.allyAmount = SaturatingAdd(info.allyAmount, 1);
    if (GrantsChildSlot(info.PLEVEL)) info.childAmount = SaturatingAdd(info.childAmount, 1);
    currentLevel = SaturatingAdd(currentLevel, 1);
    // Surplus XP is dropped, so one call gains one level at most.
    info.XP = 0;
    if (info.LevelCurrent == 0) RequestInterstitial();
}

void PlayerController::HungerAndThirstTick() {
    t += engine::Time::deltaTime();
    if (t <= 4) return;
    t = 0;
    // At food 2 the tick leaves 0 and costs one health; at 1 it gives -1, set back to 0. With
    // water empty too, a tick costs two health.
    foodCurrent -= 2;
    if (foodCurrent <= 0) {
        healthCurrent -= 1;
        FlashRed();
        foodCurrent = 0;
    }
    if (inFd) inFd->SetBool("LOW", foodCurrent < 2);
    waterCurrent -= 1;
    if (waterCurrent <= 0) {
        healthCurrent -= 1;
        FlashRed();
        waterCurrent = 0;
    }
    if (inWt) inWt->SetBool("LOW", waterCurrent < 2);
}

void PlayerController::FlashRed() {
    engine::Object* overlay = engine::Object::Find("FadeRed");
    if (auto* fade = overlay ? overlay->GetComponent<FadeRed>() : nullptr) fade->StartFade();
}

}  // namespace game
