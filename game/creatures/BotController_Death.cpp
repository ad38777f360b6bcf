// BotController: death — the kill counter, experience and gold, the carcass, and the mission's tally.
#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "game/core/GameManager.h"
#include "game/core/RewardText.h"
#include "game/core/Saturating.h"
#include "game/core/Sounder.h"
#include "game/creatures/AnimalKind.h"
#include "game/creatures/BotController.h"
#include "game/missions/MissionManager.h"
#include "game/missions/TaskAuxScript.h"
#include "game/owl/PlayerController.h"

#include <string>

namespace game {
namespace {

/// Seconds an edible carcass stays before removal.
constexpr float kCarcassSeconds = 10.0f;

}  // namespace

void BotController::Die() {
    // Sends the following Updates into the countdown branch. dedtimer still holds its value from
    // Awake unless a carcass replaces it below.
    isded = true;
    const AnimalKind* kind = Kind();
    // A kind without a reward skips the counter, pay, carcass, sounds and death clip, but still
    // reaches the mission tally at the end.
    if (kind && kind->reward > 0) {
        const bool inZone = OwlInMissionZone();
        if (inZone && plc && kind->killCounter) {
            // The kind's data holds a pointer to a member of PlayerController, which picks the
            // counter without a switch over kinds.
            int32_t& counter = plc.get()->*(kind->killCounter);
            counter = SaturatingAdd(counter, 1);
        }
        if (gm) {
            GameManager::PlayerData& info = gm->playerInfo;
            // For a zone-only kind with a reward of 50 killed outside the zone, XP gains 0,
            // xpCurrency gains 50, and the text is given 0 and 50.
            const bool paysExperience = inZone || !kind->experienceOnlyInZone;
            if (paysExperience) info.XP = SaturatingAdd(info.XP, kind->reward);
            info.xpCurrency = SaturatingAdd(info.xpCurrency, kind->reward);
            RewardText::Announce(transform().position(), paysExperience ? kind->reward : 0, kind->reward);
        }
        if (!kind->foodName.empty()) {
            object().name = std::string(kind->foodName);
            dedtimer = kCarcassSeconds;
        }
        if (Sounder::Instance) Sounder::Instance->Play("get_goins");
        if (anim && !kind->deathClip.empty()) {
            if (kind->holdsDeathClip) anim->wrapMode = engine::WrapMode::ClampForever;
            // Played directly, because PlayClip would set looping kinds back to Loop and undo the
            // held last pose.
            anim->Play(std::string(kind->deathClip));
        }
        if (plc && !kind->deathSound.empty()) plc->SoundPlay(std::string(kind->deathSound));
    }
    if (auto* missions = gm ? gm->GetComponent<MissionManager>() : nullptr)
        missions->killCurrent = SaturatingAdd(missions->killCurrent, 1);
}

bool BotController::OwlInMissionZone() const {
    // Without an owl or a task_aux the answer is false, so zone-only experience is not paid.
    return plc && plc->task_aux && plc->task_aux->correct_zone;
}

}  // namespace game
