// MissionManager: handing out, following and paying side missions.
#include "game/missions/MissionManager.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/owl/PlayerController.h"

namespace game {
namespace {

// Labels are optional: an unset handle is skipped, and the mission runs on without that text.
void SetText(const engine::Handle<engine::UiText>& label, const std::string& text) {
    if (label) label->text = text;
}

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void MissionManager::Start() {
    ShowIdleTexts("Mission doesn't exist");
}

void MissionManager::Update() {
    // The progress text is rewritten each frame while the mission is open. The target test uses >=
    // because several counts can arrive between two frames and jump past it.
    if (myMisId == 1 && !misCopmlite) {
        ShowProgress(objectCurrent, objectMax);
        if (objectCurrent >= objectMax) {
            // The flag must be set before the call, since SetMission returns at once without it.
            // SetMission then clears both id and flag, so the block for id 2 is skipped in the
            // same frame.
            misCopmlite = true;
            SetMission();
        }
    }
    if (myMisId == 2 && !misCopmlite) {
        ShowProgress(killCurrent, killMax);
        if (killCurrent >= killMax) {
            misCopmlite = true;
            SetMission();
        }
    }
}

void MissionManager::GetMission(int id, const std::string& animalName) {
    engine::Object* holder = engine::Object::Find("GameManager");
    if (auto* owl = holder ? holder->GetComponent<PlayerController>() : nullptr)
        owl->SoundPlay("soundMissionActive");
    myMisId = id;
    if (id == 2) {
        // The upper end is excluded, giving 1 to 5 animals at 125 each: a draw of 3 pays 375, and
        // the reward stays between 125 and 625.
        const int32_t a = engine::Random::Range(1, 6);
        misCount = a * 125;
        killMax = a;
        SetText(misText, "Defent " + std::to_string(killMax) + " " + animalName);
        SetText(misCountText, std::to_string(misCount));
    } else if (id == 1) {
        // Draws 5 to 10 objects at 100 each, so 7 objects pay 700.
        const int32_t a = engine::Random::Range(5, 11);
        misCount = a * 100;
        objectMax = a;
        SetText(misText, "Collected " + std::to_string(objectMax) + " objects");
        SetText(misCountText, std::to_string(misCount));
    } else if (id == 0) {
        killCurrent = 0;
        objectCurrent = 0;
    }
    // Reached for every id, including 0, which leaves the texts as they were.
    SetActive(misWindow, true);
    SetActive(misBtn, false);
}

void MissionManager::SetMission() {
    // The method is also registered by name, so a call from outside Update while a mission is
    // still running must pay nothing.
    if (!misCopmlite) return;
    // Only the counters of the finished kind are cleared, which is why myMisId keeps its value
    // until the end.
    if (myMisId == 2) {
        killCurrent = 0;
        killMax = 0;
    } else if (myMisId == 1) {
        objectCurrent = 0;
        objectMax = 0;
    }
    if (auto* gm = GetComponent<GameManager>()) {
        // The same reward goes to both totals, with saturating sums so that a large total cannot
        // wrap around.
        gm->playerInfo.XP = SaturatingAdd(gm->playerInfo.XP, misCount);
        gm->playerInfo.xpCurrency = SaturatingAdd(gm->playerInfo.xpCurrency, misCount);
    }
    ShowIdleTexts("No task");
    // Id 0 stops Update from following a mission, and the cleared flag lets the next one be
    // completed and paid.
    myMisId = 0;
    misCopmlite = false;
}

void MissionManager::ShowProgress(int32_t current, int32_t target) {
    SetText(misProgress, std::to_string(current) + "/" + std::to_string(target));
}

void MissionManager::ShowIdleTexts(const char* mission) {
    SetText(misText, mission);
    SetText(misProgress, "?/?");
    SetText(misCountText, "0");
}

void MissionManager::Reflect(engine::TypeBuilder<MissionManager>& t) {
    t.Field("myMisId", &MissionManager::myMisId);
    t.Field("objectMax", &MissionManager::objectMax).Field("objectCurrent", &MissionManager::objectCurrent);
    t.Field("killMax", &MissionManager::killMax).Field("killCurrent", &MissionManager::killCurrent);
    t.Field("misCount", &MissionManager::misCount).Field("misText", &MissionManager::misText);
    t.Field("misProgress", &MissionManager::misProgress).Field("misCountText", &MissionManager::misCountText);
    t.Field("misCopmlite", &MissionManager::misCopmlite).Field("misWindow", &MissionManager::misWindow);
    t.Field("misBtn", &MissionManager::misBtn);
    t.Method("SetMission", &MissionManager::SetMission);
}

QUEN_REGISTER(MissionManager, engine::Behaviour);

}  // namespace game
