// neutralToAlly: offers on entering, the action button, and re-arming the trigger.
#include "game/flock/neutralToAlly.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/FadeRed.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/flock/BabyTemplate.h"
#include "game/flock/allyScript.h"
#include "game/missions/MissionManager.h"
#include "game/owl/PlayerController.h"
#include "game/ui/StatisticBox.h"

#include <array>
#include <optional>

namespace game {
namespace {

/// Seconds the trigger stays off after an action.
constexpr float kRearmDelay = 0.3f;
/// Seconds the breeding flash stays switched on.
constexpr float kFlashTime = 2;
/// Where a baby appears from its partner, world units.
constexpr engine::Vector3 kBabyOffset{2, 0, 2};

/// The player levels at which a slot is earned next: the first one above `level`, if any.
template <size_t N>
std::optional<int> NextSlotLevel(const std::array<int, N>& levels, int32_t level) {
    // Both tables rise from left to right, so the first slot above the level is also the nearest.
    // A level equal to a slot counts as past it: with 5, 15, 25 and level 15 the result is 25.
    for (int slot : levels) {
        if (level < slot) return slot;
    }
    return std::nullopt;
}

// Level 4 names 5, level 30 names 35, and from level 50 on there is no message.
std::optional<std::string> RecruitMessage(int32_t level) {
    constexpr std::array<int, 6> kAllyLevels{5, 15, 25, 30, 35, 50};
    const std::optional<int> next = NextSlotLevel(kAllyLevels, level);
    if (!next) return std::nullopt;
    return "You must be at least " + std::to_string(*next) + " level to to recruit new falcon to your flock";
}

// Same lookup over two slots: level 10 names 20, and from level 20 on the result is empty.
std::optional<std::string> BreedMessage(int32_t level) {
    constexpr std::array<int, 2> kChildLevels{10, 20};
    const std::optional<int> next = NextSlotLevel(kChildLevels, level);
    if (!next) return std::nullopt;
    return "Get " + std::to_string(*next) + " level to breed";
}

}  // namespace

void neutralToAlly::Update() {
    // The frame that brings the timer to zero or below still returns here, so the trigger comes
    // back one Update later. With frames of 0.2 s the timer goes from 0.3 to about 0.1, then to
    // about -0.1, and the third Update switches the trigger on.
    if (timer > 0) {
        timer -= engine::Time::deltaTime();
        SetTrigger(false);
        return;
    }
    // Switching on again reports what is still inside as entering anew.
    if (auto* trigger = GetComponent<engine::SphereCollider>(); trigger && !trigger->enabled())
        SetTrigger(true);
}

// The tag alone picks the offer, which is why Recruit must retag an owl before this trigger meets
// it again. None of the offers changes the tag, so one entry leads to at most one of them.
void neutralToAlly::OnTriggerEnter(engine::Collider& other) {
    engine::Object& entering = other.object();
    if (entering.CompareTag("neutral")) OfferRecruit(entering);
    if (entering.CompareTag("ally")) OfferBreeding(entering);
    if (entering.CompareTag("misGiver")) OfferMission(entering);
}

void neutralToAlly::OfferRecruit(engine::Object& owl) {
    GameManager* gm = plGm ? plGm->GetComponent<GameManager>() : nullptr;
    if (!gm) return;
    // allyAmount counts the free companion slots: Recruit takes one for each owl. With none free,
    // the player sees the level that brings the next slot instead of the button.
    if (gm->playerInfo.allyAmount >= 1) {
        // The other two offers go first because GetOverHere takes the first handle that is set,
        // and one button serves all three.
        misObj = {};
        allyLover = {};
        ally = &owl;
        ShowButton(&herd_sprite);
        return;
    }
    ShowLevelText(RecruitMessage(gm->playerInfo.PLEVEL));
}

void neutralToAlly::OfferBreeding(engine::Object& owl) {
    GameManager* gm = plGm ? plGm->GetComponent<GameManager>() : nullptr;
    const auto* partner = owl.GetComponent<allyScript>();
    if (!gm) return;
    if (gm->playerInfo.childAmount >= 1) {
        ally = {};
        misObj = {};
        // A partner breeds once. Babies set the same flag on themselves in Start, so they get
        // neither the button nor the level text.
        if (partner && !partner->iFuckedWithYou) {
            allyLover = &owl;
            ShowButton(&baby_sprite);
        }
        return;
    }
    if (partner && !partner->iFuckedWithYou) ShowLevelText(BreedMessage(gm->playerInfo.PLEVEL));
}

void neutralToAlly::OfferMission(engine::Object& giver) {
    ally = {};
    allyLover = {};
    misObj = &giver;
    // The picture stays what it was.
    ShowButton(nullptr);
}

void neutralToAlly::OnTriggerExit(engine::Collider& other) {
    const engine::Object& leaving = other.object();
    // Things with other tags pass in and out of the sphere too, and their leaving must not
    // withdraw an offer.
    if (!leaving.CompareTag("neutral") && !leaving.CompareTag("ally") && !leaving.CompareTag("misGiver"))
        return;
    ally = {};
    allyLover = {};
    misObj = {};
    if (btnGetAlly) btnGetAlly->SetActive(false);
}

// Runs at most one action, testing the owl to recruit first, then the partner, then the mission
// giver. The mission id is drawn as 1 or 2, since the integer range leaves out its upper end.
void neutralToAlly::GetOverHere() {
    if (ally) {
        Recruit();
    } else if (allyLover) {
        Breed();
    } else if (misObj) {
        // Only a mission giver still in range; a press whose owl has gone does nothing.
        if (auto* missions = plGm ? plGm->GetComponent<MissionManager>() : nullptr)
            missions->GetMission(engine::Random::Range(1, 3), "susla");
    }
}

void neutralToAlly::Recruit() {
    GameManager* gm = plGm ? plGm->GetComponent<GameManager>() : nullptr;
    auto* owl = plGm ? plGm->GetComponent<PlayerController>() : nullptr;
    // The slot is tested again at the press, because the count is read afresh and may differ from
    // the one seen when the offer was made.
    if (!gm || !owl || gm->playerInfo.allyAmount < 1) return;
    owl->currentFox = SaturatingAdd(owl->currentFox, 1);
    // Switching the trigger off before the retagging makes the owl enter anew after the delay,
    // this time as "ally".
    Rearm();
    // The owl's own sphere feeds allyScript's trigger callbacks, through which a companion finds
    // its enemies.
    if (auto* detection = ally->GetComponent<engine::SphereCollider>()) detection->SetEnabled(true);
    // Tag and flag change together: this trigger and the push between companions read the tag,
    // while allyScript's Update chooses following or idling by isAlly.
    ally->tag = "ally";
    if (auto* script = ally->GetComponent<allyScript>()) script->isAlly = true;
    // MyAlly is the count from which the flock is restored at the next level start, so it rises as
    // the free slot is used up.
    gm->playerInfo.MyAlly = SaturatingAdd(gm->playerInfo.MyAlly, 1);
    gm->playerInfo.allyAmount = SaturatingAdd(gm->playerInfo.allyAmount, -1);
    if (box) box->AddToHerd();
}

void neutralToAlly::Breed() {
    GameManager* gm = plGm ? plGm->GetComponent<GameManager>() : nullptr;
    auto* owl = plGm ? plGm->GetComponent<PlayerController>() : nullptr;
    // Relies on GetOverHere having checked that allyLover is set.
    auto* partner = allyLover->GetComponent<allyScript>();
    // Without a template no baby can be made, so nothing is counted either.
    if (!gm || !owl || !hChild || !partner || partner->iFuckedWithYou || gm->playerInfo.childAmount < 1)
        return;
    owl->currentChild = SaturatingAdd(owl->currentChild, 1);
    gm->playerInfo.MyChildren = SaturatingAdd(gm->playerInfo.MyChildren, 1);
    if (box) box->AddToBreed();
    if (fadeToSex) {
        // The image is switched on before the fade starts, and the coroutine switches it off again
        // after kFlashTime.
        if (auto* image = fadeToSex->GetComponent<engine::UiImage>()) image->SetEnabled(true);
        StartCoroutine(fade());
        fadeToSex->StartFade();
    }
    partner->iFuckedWithYou = true;
    Rearm();
    // The copy takes over the template's state as it is at that moment, so marking, copying and
    // setting back must stay in this order. Copying first would produce a neutral owl.
    MarkBabyTemplate(*hChild, true);
    const engine::Transform& at = allyLover->transform();
    // The offset follows the world axes, not the partner's heading: a partner at (10, 5, 3) gets
    // its baby at (12, 5, 5).
    CopyBabyTemplate(*hChild, at.position() + kBabyOffset, at.rotation());
    MarkBabyTemplate(*hChild, false);
    gm->playerInfo.childAmount = SaturatingAdd(gm->playerInfo.childAmount, -1);
}

engine::Routine neutralToAlly::fade() {
    co_await engine::WaitForSeconds{kFlashTime};
    // The overlay is tested again because it may have gone during the wait.
    if (fadeToSex) {
        if (auto* image = fadeToSex->GetComponent<engine::UiImage>()) image->SetEnabled(false);
    }
}

// A null sprite shows the button and leaves its picture alone.
void neutralToAlly::ShowButton(const std::string* sprite) {
    if (!btnGetAlly) return;
    btnGetAlly->SetActive(true);
    if (auto* image = sprite ? btnGetAlly->GetComponent<engine::UiImage>() : nullptr) image->sprite = *sprite;
}

void neutralToAlly::ShowLevelText(const std::optional<std::string>& text) {
    if (!textLvl) return;
    // Past the last slot there is no message: the label shows what it held before.
    if (auto* label = text ? textLvl->GetComponent<engine::UiText>() : nullptr) label->text = *text;
    textLvl->SetActive(true);
}

void neutralToAlly::Rearm() {
    // Takes effect at once instead of in the next Update. The timer has to be set as well, or that
    // Update would find the trigger disabled and switch it straight back on.
    SetTrigger(false);
    if (btnGetAlly) btnGetAlly->SetActive(false);
    timer = kRearmDelay;
}

void neutralToAlly::SetTrigger(bool on) {
    if (auto* trigger = GetComponent<engine::SphereCollider>()) trigger->SetEnabled(on);
}

void neutralToAlly::Reflect(engine::TypeBuilder<neutralToAlly>& t) {
    t.Field("herd_sprite", &neutralToAlly::herd_sprite).Field("baby_sprite", &neutralToAlly::baby_sprite);
    t.Field("btnGetAlly", &neutralToAlly::btnGetAlly).Field("textLvl", &neutralToAlly::textLvl);
    t.Field("plGm", &neutralToAlly::plGm).Field("hChild", &neutralToAlly::hChild);
    t.Field("fadeToSex", &neutralToAlly::fadeToSex).Field("box", &neutralToAlly::box);
    t.Field("ally", &neutralToAlly::ally).Field("allyLover", &neutralToAlly::allyLover);
    t.Field("misObj", &neutralToAlly::misObj).Field("timer", &neutralToAlly::timer);
    t.Method("GetOverHere", &neutralToAlly::GetOverHere).Method("fade", &neutralToAlly::fade);
}

QUEN_REGISTER(neutralToAlly, engine::Behaviour);

}  // namespace game
