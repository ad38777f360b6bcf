// StatisticBox: adding companion and baby icons.
#include "game/ui/StatisticBox.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"

namespace game {
namespace {

void Hide(const engine::Handle<engine::UiText>& text) {
    if (text) text->object().SetActive(false);
}

/// Shows the icon standing for the `count`-th member; a count beyond the icons shows nothing.
void ShowIcon(const std::vector<engine::Handle<engine::Object>>& icons, int32_t count) {
    if (count < 1 || static_cast<size_t>(count) > icons.size()) return;
    if (const engine::Handle<engine::Object>& icon = icons[static_cast<size_t>(count - 1)])
        icon->SetActive(true);
}

}  // namespace

void StatisticBox::AddToHerd() {
    Hide(message_herd);
    if (herd_parent) herd_parent->sizeDelta.x += herd_width_base;
    if (GameManager::Instance) ShowIcon(herd, GameManager::Instance->playerInfo.MyAlly);
}

void StatisticBox::AddToBreed() {
    Hide(message_breed);
    if (GameManager::Instance) ShowIcon(breed, GameManager::Instance->playerInfo.MyChildren);
}

void StatisticBox::Reflect(engine::TypeBuilder<StatisticBox>& t) {
    t.Field("herd", &StatisticBox::herd).Field("breed", &StatisticBox::breed);
    t.Field("herd_parent", &StatisticBox::herd_parent)
        .Field("herd_width_base", &StatisticBox::herd_width_base);
    t.Field("message_herd", &StatisticBox::message_herd).Field("message_breed", &StatisticBox::message_breed);
    t.Method("AddToHerd", &StatisticBox::AddToHerd).Method("AddToBreed", &StatisticBox::AddToBreed);
}

QUEN_REGISTER(StatisticBox, engine::Behaviour);

}  // namespace game
