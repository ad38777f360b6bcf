// PlayerController: setting up the level's mission before the first frame, counting it and ending it.
#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/missions/TaskAuxScript.h"
#include "game/owl/PlayerController.h"

#include <array>

namespace game {
namespace {

using Counter = int32_t PlayerController::*;

/// One level of the mission chain. Levels won by a quest item or creature have no counter and read
/// "Completed 0/1" until then.
struct LevelMission {
    const char* text;
    // The controller member that counts progress, or nullptr; UpdateMissionCheck tests it before
    // reading through it.
    Counter counter;
    int32_t target;
};

// Sizes kMissions and bounds MissionOf, so raise it only together with a new row; a row left out
// would be zero-filled and have a null text.
constexpr int32_t kLastLevel = 15;

// The position is the level: row 0 is level 1, row 14 is level 15, so inserting a row shifts the
// levels after it. Level 12 counts on currentEagleGang, so kills booked on currentEagle do not
// advance it.
constexpr std::array<LevelMission, kLastLevel> kMissions = {{
    {"Kill a mouse", &PlayerController::currentRat, 1},
    {"Kill a rabbit", &PlayerController::currentRabbit, 1},
    {"Find a magic flower in the Northern Village", nullptr, 1},
    {"Kill a snake", &PlayerController::currentSnake, 1},
    {"Kill a chicken at the Southern Village", &PlayerController::currentChicken, 1},
    {"Kill an eagle", &PlayerController::currentEagle, 1},
    {"Kill 3 rabbits", &PlayerController::currentRabbit, 3},
    {"Kill a wolf", &PlayerController::currentWolf, 1},
    {"Find a big fish in the Lake", nullptr, 1},
    {"Kill a fox", &PlayerController::currentFox, 1},
    {"Kill a Giant Bear in the Eastern Mountains", nullptr, 1},
    {"Kill flock of 5 eagles", &PlayerController::currentEagleGang, 5},
    {"Kill a Giant Snake at the Northern Mountains", nullptr, 1},
    {"Kill pack of 5 bears near the Lake", &PlayerController::currentBearGang, 5},
    {"Kill a Giant Wolf", nullptr, 1},
}};

/// The kill counters in NPCType order.
constexpr std::array<Counter, 21> kKillCounters = {
    &PlayerController::currentRat,      &PlayerController::currentRabbit,
    &PlayerController::currentAlcatraz, &PlayerController::currentStag,
    &PlayerController::currentRaven,    &PlayerController::currentMagpie,
    &PlayerController::currentFox,      &PlayerController::currentBoar,
    &PlayerController::currentBear,     &PlayerController::currentWolf,
    &PlayerController::currentHorse,    &PlayerController::currentSnake,
    &PlayerController::currentChicken,  &PlayerController::currentGoat,
    &PlayerController::currentMan,      &PlayerController::currentWizard,
    &PlayerController::currentEagle,    &PlayerController::currentWolfGang,
    &PlayerController::currentFoxGang,  &PlayerController::currentEagleGang,
    &PlayerController::currentBearGang,
};

/// The mission of a level 1-15, or nullptr for survival (0) and levels beyond the chain.
const LevelMission* MissionOf(int32_t level) {
    // The range test comes before the cast, because level 0 would otherwise turn into a huge
    // index; level 7 gives index 6, the three rabbits.
    return level >= 1 && level <= kLastLevel ? &kMissions[static_cast<size_t>(level - 1)] : nullptr;
}

void SetText(const engine::Handle<engine::UiText>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void PlayerController::Start() {
    Instance = this;
    if (!gm) return;
    const GameManager::PlayerData& info = gm->playerInfo;
    if (task_aux) task_aux->SetMission(info.LevelCurrent);
    if (info.LevelCurrent == 0) StartCoroutine(TimeAds());
    // TEXTINFO shows the mission count, which a non-zero GameMode does not have, so it is switched
    // off and the mission texts below are skipped.
    if (info.GameMode != 0) {
        SetText(TEXTMISS, "SURVIVE");
        SetText(TEXTMISS2, "SURVIVE");
        if (TEXTINFO) TEXTINFO->SetEnabled(false);
        return;
    }
    if (const LevelMission* mission = MissionOf(info.LevelCurrent)) {
        SetText(TEXTMISS, mission->text);
        SetText(TEXTMISS2, mission->text);
    }
}

void PlayerController::UpdateMissionCheck() {
    const GameManager::PlayerData& info = gm->playerInfo;
    if (info.GameMode == 0 && healthCurrent <= 0) {
        // Raising health above 0 keeps the next call from taking the same death for a new one and
        // calling Lose again.
        healthCurrent = 25;
        foodCurrent = 25;
        energyCurrent = 25;
        // Without its clip player the model stays frozen in the pose of its death.
        if (anim) engine::Destroy(anim.get());
        gm->Lose();
    }
    if (info.GameMode != 0) {
        SetText(TEXTINFO, "");
        return;
    }
    const LevelMission* mission = MissionOf(info.LevelCurrent);
    if (!mission) return;
    // Reading through a null member pointer is undefined, hence the 0; such a level shows 0/1 and
    // is not won from here.
    const int32_t count = mission->counter ? this->*(mission->counter) : 0;
    if (mission->counter && count >= mission->target) WINWIN();
    // Level 7 with two rabbits counted reads "Completed 2/3".
    SetText(TEXTINFO, "Completed " + std::to_string(count) + "/" + std::to_string(mission->target));
}

void PlayerController::IncrementKilledBots(NPCType npc) {
    if (const auto counter = KillCounterOf(npc)) this->*counter += 1;
}

int32_t PlayerController::*PlayerController::KillCounterOf(NPCType npc) {
    // As an unsigned index, a negative value becomes huge, so the one comparison below rejects
    // both ends.
    const auto index = static_cast<size_t>(npc);
    // Index 11 gives currentSnake; a kind added to NPCType needs its counter at the same position.
    return index < kKillCounters.size() ? kKillCounters[index] : nullptr;
}

// A nullptr means either no mission at that level or one without a counter, such as level 3.
int32_t PlayerController::*PlayerController::MissionCounterOf(int32_t level) {
    const LevelMission* mission = MissionOf(level);
    return mission ? mission->counter : nullptr;
}

void PlayerController::WINWIN() {
    SoundPlay("event");
    if (engine::Object* menu = engine::Object::Find("GameMenu")) menu->SetActive(false);
    if (gm) gm->Win();
}

}  // namespace game
