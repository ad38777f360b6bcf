// StatisticBox: the panel's texts and its companion and baby icons.
#include "game/ui/StatisticBox.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/owl/PlayerController.h"

#include <string>

namespace game {
namespace {

// Writes the level and the owl's stats as text when the panel is shown, and reveals flock icons
// one at a time as the saved counts grow. The texts are a snapshot: nothing here refreshes them
// between calls to Show. The icons depend on the count read at the moment of the call, so the
// record must be raised before AddToHerd or AddToBreed runs.
void SetText(const engine::Handle<engine::UiText>& text, const std::string& value) {
    if (text) text->text = value;
}

void Hide(const engine::Handle<engine::UiText>& text) {
    if (text && text->object().activeSelf()) text->object().SetActive(false);
}

/// Shows icon `count` − 1. A count beyond the icons (more than the game's limits) shows nothing new.
void ShowIcon(const std::vector<engine::Handle<engine::Object>>& icons, int32_t count) {
    // Zero must be turned away here, since it would pass the size test and then index with -1 cast
    // to a huge number. A count of 3 switches on icons[2] and leaves the earlier icons as they
    // are, so a skipped call leaves a gap.
    if (count < 1 || static_cast<size_t>(count) > icons.size()) return;
    if (const auto& icon = icons[static_cast<size_t>(count - 1)]) icon->SetActive(true);
}

// Takes a pointer to member so that one null check serves every counter. Without a game manager
// the count is 0, which shows no icon.
int32_t Count(int32_t GameManager::PlayerData::*field) {
    return GameManager::Instance ? GameManager::Instance.get()->playerInfo.*field : 0;
}

}  // namespace

void StatisticBox::Show() {
    if (!object().activeSelf()) object().SetActive(true);
    SetText(level, "Level: " + std::to_string(Count(&GameManager::PlayerData::PLEVEL)));
    // Without an owl the four stat texts keep what they had, although the level has already been
    // written.
    if (PlayerController* owl = PlayerController::Instance.get()) {
        SetText(health, "Health: " + std::to_string(owl->healthCurrent));
        SetText(energy, "Energy: " + std::to_string(owl->energyCurrent));
        SetText(hunger, "Hunger: " + std::to_string(owl->foodCurrent));
        SetText(water, "Water: " + std::to_string(owl->waterCurrent));
    }
}

void StatisticBox::AddToHerd() {
    ShowNewCompanion();
    // Calls the private step on the mirror, not its AddToHerd, so two panels that list each other
    // do not call back and forth forever.
    for (const auto& mirror : mirrors)
        if (mirror) mirror->ShowNewCompanion();
}

void StatisticBox::AddToBreed() {
    ShowNewBaby();
    for (const auto& mirror : mirrors)
        if (mirror) mirror->ShowNewBaby();
}

void StatisticBox::ShowNewCompanion() {
    Hide(message_herd);
    // The strip grows on every call, even when no icon matches the count, so this must run once
    // per companion: at the default width three calls add 300.
    if (herd_parent) herd_parent->sizeDelta.x += herd_width_base;
    ShowIcon(herd, Count(&GameManager::PlayerData::MyAlly));
}

void StatisticBox::ShowNewBaby() {
    Hide(message_breed);
    ShowIcon(breed, Count(&GameManager::PlayerData::MyChildren));
}

void StatisticBox::Reflect(engine::TypeBuilder<StatisticBox>& t) {
    t.Field("level", &StatisticBox::level).Field("health", &StatisticBox::health);
    t.Field("energy", &StatisticBox::energy).Field("hunger", &StatisticBox::hunger);
    t.Field("water", &StatisticBox::water)
        .Field("herd", &StatisticBox::herd)
        .Field("breed", &StatisticBox::breed);
    t.Field("herd_parent", &StatisticBox::herd_parent)
        .Field("herd_width_base", &StatisticBox::herd_width_base);
    t.Field("message_herd", &StatisticBox::message_herd).Field("message_breed", &StatisticBox::message_breed);
    t.Field("mirrors", &StatisticBox::mirrors);
    t.Method("Show", &StatisticBox::Show).Method("AddToHerd", &StatisticBox::AddToHerd);
    t.Method("AddToBreed", &StatisticBox::AddToBreed);
}

QUEN_REGISTER(StatisticBox, engine::Behaviour);

}  // namespace game
