// PilotSight: the HUD, the end screens, the owl, its arrow and the creatures near it.
#include "game/autopilot/PilotSight.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Terrain.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/creatures/Bird.h"
#include "game/creatures/BotController.h"
#include "game/creatures/Wizard.h"
#include "game/flock/allyScript.h"
#include "game/flock/neutralToAlly.h"
#include "game/world/ItemHasBeenFound.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace game {
namespace {

// Takes one snapshot of the game for the pilot's behaviours: screens, bars, texts, the owl, and
// what is around it. LevelResidents::Find gathers the things that stay with a level, switched-off
// ones included, and Look then goes through those handles, skipping what is gone or inactive. Bots
// and birds are searched for afresh on each Look. The owl's position has to be filled in before
// anything is measured, because distances, sight radii and the nearest water point all start from
// it.
engine::Object* Shown(const std::string& path) {
    engine::Object* object = engine::World::Current().FindPath(path);
    return object && object->activeInHierarchy() ? object : nullptr;
}

// Missing, hidden and textless objects all give an empty string, so a title read while the HUD is
// hidden matches no mission.
std::string TextAt(const std::string& path) {
    engine::Object* object = Shown(path);
    const auto* text = object ? object->GetComponent<engine::UiText>() : nullptr;
    return text ? text->text : std::string();
}

// A bar that is not on screen counts as full. Zero would be taken for an empty bar: KeepAlive
// treats health of 0.001 or less as a death and counts it.
float BarAt(const std::string& bar) {
    engine::Object* fill = Shown("HUD/GameScreen/Bars/" + bar + "/Fill");
    const auto* image = fill ? fill->GetComponent<engine::UiImage>() : nullptr;
    return image ? image->fillAmount() : 1.0f;
}

// Degrees from 0 up to 360, with 0 along +z and 90 along +x. A forward of (-1, 0, 0) gives -90
// from atan2, then 270 after adding 360 and taking the modulus.
float HeadingOf(const engine::Transform& transform) {
    const engine::Vector3 forward = transform.forward();
    return std::fmod(glm::degrees(std::atan2(forward.x, forward.z)) + 360.0f, 360.0f);
}

// Walks the whole tree below the node, going on below a match too, so a matching child of a
// matching parent is added as a place of its own.
void CollectWaters(const engine::Transform& node, std::vector<engine::Handle<engine::Object>>& out) {
    const std::string& name = node.object().name;
    if (name.starts_with("FOOD") &&
        (name.find("RIVER") != std::string::npos || name.find("Barrel") != std::string::npos))
        out.emplace_back(&node.object());
    for (size_t i = 0; i < node.childCount(); ++i) CollectWaters(*node.GetChild(i), out);
}

/// Units inside a water's edge that the owl aims for, so that its beak is surely in the water.
constexpr float kIntoTheWater = 3;

/// The point of a drinking place nearest to `from`: in its water box (a river runs for hundreds of
/// units, the lake is as wide), or the place itself when it has no box.
engine::Vector3 NearestWaterPoint(const engine::Object& water, const engine::Vector3& from) {
    const engine::Transform& place = water.transform();
    const auto* box = water.GetComponent<engine::BoxCollider>();
    if (!box) return place.position();
    // Clamping happens in the water's own space, where the box lies along the axes however the
    // object is turned in the world.
    const engine::Vector3 local = place.InverseTransformPoint(from);
    const engine::Vector3 centre = box->center();
    const engine::Vector3 half = box->size() * 0.5f;
    const auto inside = [](float value, float middle, float reach) {
        // The reach shrinks by the margin but not below zero. With a half size of 10 the result
        // stays within 7 of the middle; with a half size of 2 it is the middle itself, where a
        // negative reach would give clamp swapped bounds.
        const float in = std::max(reach - kIntoTheWater, 0.0f);
        return std::clamp(value, middle - in, middle + in);
    };
    return place.TransformPoint(
        {inside(local.x, centre.x, half.x), centre.y, inside(local.z, centre.z, half.z)});
}

/// The flock button's picture against the two the owl's flock sense gives it.
FlockOffer FlockOfferShown() {
    engine::Object* button = Shown("FlockHud/FlockButton");
    // None means that no button is on screen. Other covers a button that is shown but whose
    // picture is neither of the two, or cannot be compared.
    if (!button) return FlockOffer::None;
    const auto* image = button->GetComponent<engine::UiImage>();
    engine::Object* sense = engine::World::Current().FindPath("Player/FlockSense");
    const auto* offers = sense ? sense->GetComponent<neutralToAlly>() : nullptr;
    if (!image || !offers) return FlockOffer::Other;
    if (image->sprite == offers->herd_sprite) return FlockOffer::Recruit;
    if (image->sprite == offers->baby_sprite) return FlockOffer::Breed;
    return FlockOffer::Other;
}

}  // namespace

// The result holds handles, not positions, so Look can read where each thing is at that moment and
// drop those that no longer exist.
LevelResidents LevelResidents::Find() {
    engine::World& world = engine::World::Current();
    LevelResidents residents;
    for (engine::Object* root : world.RootObjects()) CollectWaters(root->transform(), residents.waters);
    for (ItemHasBeenFound* item : world.FindObjectsOfType<ItemHasBeenFound>(/*includeInactive=*/true))
        residents.questItems.emplace_back(item);
    // A camp's wizards are switched off until the owl comes near.
    for (Wizard* wizard : world.FindObjectsOfType<Wizard>(/*includeInactive=*/true))
        residents.wizards.emplace_back(wizard);
    for (allyScript* owl : world.FindObjectsOfType<allyScript>(/*includeInactive=*/true))
        residents.owls.emplace_back(owl);
    return residents;
}

// The pointer leads into this sight's own creatures list, so it must not outlive the sight or a
// change to that list. Null means nothing passed the test; of two equally near, the earlier one
// stays.
const SeenCreature* PilotSight::Nearest(const std::function<bool(const SeenCreature&)>& wanted) const {
    const SeenCreature* best = nullptr;
    for (const SeenCreature& seen : creatures)
        if (wanted(seen) && (!best || seen.distance < best->distance)) best = &seen;
    return best;
}

// Reads owlPosition, so it must be set first. Dead creatures are added too, with their flag, which
// is why callers test it themselves.
void PilotSight::See(const engine::Behaviour& creature, int32_t kind, bool dead, bool hostile, float radius,
                     float height) {
    const engine::Vector3 at = creature.transform().position();
    const float distance = glm::distance(at, owlPosition);
    if (distance > radius) return;
    SeenCreature seen;
    seen.body = engine::Handle<engine::Object>(&creature.object());
    seen.kind = kind;
    seen.size = creature.transform().lossyScale().x;
    seen.position = at;
    seen.distance = distance;
    seen.height = height;
    seen.dead = dead;
    seen.hostile = hostile;
    creatures.push_back(seen);
}

PilotSight PilotSight::Look(const LevelResidents& residents) {
    engine::World& world = engine::World::Current();
    PilotSight sight;
    sight.scene = world.sceneName();
    sight.adShown = Shown("AdService/AdCanvas/CloseButton") != nullptr;
    sight.tutorialShown = Shown("Tutorial/Popup") != nullptr;
    sight.winShown = Shown("HUD/WinScreen") != nullptr;
    sight.loseShown = Shown("HUD/LoseScreen") != nullptr;
    // The tutorial's OWL-menu step opens the upgrade window; a window stays until it is closed.
    sight.upgradeWindowShown = Shown("Windows/UpgradeWindow") != nullptr;
    // One close button is named per look, the upgrade window first, so windows open together are
    // dealt with one after another.
    if (sight.upgradeWindowShown) {
        sight.openWindowClose = "Windows/BackButton";
    } else if (Shown("Windows/StatisticsPanel")) {
        sight.openWindowClose = "Windows/StatisticsPanel/CloseButton";
    } else if (Shown("Windows/MapPanel")) {
        sight.openWindowClose = "Windows/MapPanel/CloseButton";
    }
    sight.pauseShown = Shown("HUD/PauseScreen") != nullptr;
    sight.health = BarAt("HealthBar");
    sight.energy = BarAt("EnergyBar");
    sight.food = BarAt("FoodBar");
    sight.water = BarAt("WaterBar");
    sight.missionTitle = TextAt("HUD/GameScreen/MissionHud/Title");
    sight.missionProgress = TextAt("HUD/GameScreen/MissionHud/Progress");
    sight.gold = TextAt("HUD/GameScreen/Gold/CurrencyText");
    sight.playerLevel = TextAt("HUD/GameScreen/Level/LevelText");
    sight.reward = TextAt("HUD/WinScreen/RewardText");
    sight.canEat = Shown("CombatButtons/FoodButton") != nullptr;
    sight.flockOffer = FlockOfferShown();

    engine::Object* owl = Shown("Player");
    // Without an active owl the sight ends here, with screens, bars and texts filled in but no
    // creatures, items or water. Behaviours check owlPresent before they use positions.
    if (!owl) return sight;
    sight.owlPresent = true;
    sight.owlPosition = owl->transform().position();
    sight.owlHeading = HeadingOf(owl->transform());
    if (engine::Object* terrain = world.FindPath("Terrain"))
        if (const auto* ground = terrain->GetComponent<engine::Terrain>())
            sight.groundHeight = ground->SampleHeight(sight.owlPosition.x, sight.owlPosition.z);
    // The heading stays unset while the arrow is hidden, and HuntMissionPrey needs it unset before
    // it picks a new pack member.
    if (engine::Object* arrow = Shown("Player/MissionArrow"))
        sight.arrowHeading = HeadingOf(arrow->transform());

    for (BotController* bot : world.FindObjectsOfType<BotController>()) {
        const bool dead = bot->isded || bot->healthCurrent <= 0;
        // An aggressive bot is hostile only while it is attacking; a living bird below needs only
        // its aggressive flag, and a living wizard needs nothing more.
        sight.See(*bot, bot->botType, dead, !dead && bot->agressive && bot->state == BotController::AATTACK,
                  kSightRadius);
    }
    for (Bird* bird : world.FindObjectsOfType<Bird>()) {
        const bool dead = bird->isDead || bird->health <= 0;
        sight.See(*bird, kEagleKind, dead, !dead && bird->agressive, kSkySightRadius);
    }
    for (const engine::Handle<Wizard>& handle : residents.wizards) {
        Wizard* wizard = handle.get();
        if (!wizard || !wizard->object().activeInHierarchy()) continue;
        const bool dead = wizard->Dead || wizard->Health() <= 0;
        // A standing man: the owl's blows land anywhere from his feet to his head.
        const auto* body = wizard->GetComponent<engine::CapsuleCollider>();
        // The height lets InProbe reach a body whose feet are far below. A capsule of 2 at scale
        // 1.5 is 3 high; with feet 2 under the owl its top is at 1, inside the probe, while a
        // height of 0 would leave it at -2, below the limit of -1.05.
        const float height = body ? body->height() * wizard->transform().lossyScale().y : 0.0f;
        sight.See(*wizard, kWizardKind, dead, !dead, kSightRadius, height);
    }
    for (const engine::Handle<allyScript>& handle : residents.owls) {
        allyScript* other = handle.get();
        if (!other || !other->object().activeInHierarchy()) continue;
        const engine::Vector3 at = other->transform().position();
        const float distance = glm::distance(at, sight.owlPosition);
        if (distance < kSightRadius)
            sight.owls.push_back({engine::Handle<engine::Object>(&other->object()), at, distance,
                                  other->object().CompareTag("ally"), other->iAmYourChild});
    }
    for (const engine::Handle<ItemHasBeenFound>& handle : residents.questItems) {
        ItemHasBeenFound* item = handle.get();
        if (!item || !item->object().activeInHierarchy()) continue;
        const auto* trigger = item->GetComponent<engine::SphereCollider>();
        // The trigger's centre may be offset from the object's origin, so it is taken into world
        // space; this is the point FindQuestItem steers for.
        const engine::Vector3 at =
            item->transform().TransformPoint(trigger ? trigger->center() : engine::Vector3(0));
        if (glm::distance(at, sight.owlPosition) < kSightRadius) sight.questItems.push_back(at);
    }
    // Water has no sight radius, so a far river still counts. Places are compared by their nearest
    // usable point, not their origin, and nearestWater keeps its initial value when there is none.
    float best = 1e9f;
    for (const engine::Handle<engine::Object>& water : residents.waters) {
        if (!water) continue;
        const engine::Vector3 at = NearestWaterPoint(*water, sight.owlPosition);
        const float d = glm::distance(at, sight.owlPosition);
        if (d < best) {
            best = d;
            sight.nearestWater = at;
        }
    }
    return sight;
}

}  // namespace game
