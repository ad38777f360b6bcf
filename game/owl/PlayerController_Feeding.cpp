// PlayerController: the eat and drink prompt, and eating and drinking what is in front of the owl.
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/missions/TaskAuxScript.h"
#include "game/owl/PlayerController.h"
#include "game/owl/PlayerTriggerCollider.h"
#include "game/owl/RegisteredAccess.h"

#include <algorithm>

namespace game {
namespace {

// Case-sensitive; an empty part is found in every text.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool Edible(const std::string& tag) {
    return tag == "Animal" || tag == "food";
}

}  // namespace

// Decides anew on each call, so the button goes away once the probe's object is destroyed or
// forgotten. The tag alone is not enough: the object's name must also contain "FOOD".
void PlayerController::AnimalEvents() {
    if (!btnFood) return;
    const bool offered = PTC && PTC->colobj && (Edible(PTC->coltag) || PTC->coltag == "water") &&
                         Contains(PTC->colobj->name, "FOOD");
    btnFood->SetActive(offered);
    if (!offered) return;
    if (auto* image = btnFood->GetComponent<engine::UiImage>())
        image->sprite = PTC->coltag == "water" ? drink_sprite : eat_sprite;
}

void PlayerController::PlayerFood() {
    animstate = 3;
    if (!PTC || !PTC->colobj) return;
    engine::Object& source = *PTC->colobj;
    if (Edible(PTC->coltag)) {
        // Without a GameManager the level is -1, which fails the range test before it can be used
        // as an index; the meal still feeds the owl but does not count for the mission.
        const int32_t level = gm ? gm->playerInfo.LevelCurrent : -1;
        const bool special = task_aux && task_aux->correct_zone && level >= 0 &&
                             static_cast<size_t>(level) < task_aux->special_names.size() &&
                             Contains(source.name, task_aux->special_names[static_cast<size_t>(level)]);
        if (special) currentEat = SaturatingAdd(currentEat, 1);
        // Not capped here, unlike water below: 95 food becomes 115 until the caps are applied.
        foodCurrent = SaturatingAdd(foodCurrent, 20);
        healthCurrent = SaturatingAdd(healthCurrent, 16);
        energyCurrent = SaturatingAdd(energyCurrent, 6);
        // A wheat field stays to be eaten again, and teaches nothing.
        if (!Contains(source.name, "WheatField")) {
            if (gm) gm->playerInfo.XP = SaturatingAdd(gm->playerInfo.XP, 20);
            // Comes after the last reads of source, whose name decides both the mission count and
            // the experience.
            engine::Destroy(&source);
        }
        SoundPlay("Eat2");
    } else if (PTC->coltag == "water") {
        const bool river = Contains(source.name, "RIVER");
        // A barrel empties itself for a while (and hides the button).
        if (!river) CallRegistered(source, "water_barrel", "Use");
        // The inner max keeps the upper bound from falling below 0, as std::clamp requires. With a
        // maximum of 100, 95 water becomes 100.
        waterCurrent = std::clamp(SaturatingAdd(waterCurrent, 20), 0, std::max(waterMax, 0));
        healthCurrent = SaturatingAdd(healthCurrent, 3);
        energyCurrent = SaturatingAdd(energyCurrent, 5);
        SoundPlay("drink");
        // A barrel is forgotten after one drink, so another press does nothing until the probe
        // holds something again. A river stays remembered and can be drunk from repeatedly.
        if (!river) {
            eatf = 0;
            PTC->colobj.reset();
            PTC->coltag.clear();
        }
    }
}

}  // namespace game
