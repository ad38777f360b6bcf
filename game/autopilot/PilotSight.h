// What the pilot knows each frame: only what is on the screen or on the map for a player.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Behaviour;
class Object;
}  // namespace engine

namespace game {

class ItemHasBeenFound;
class Wizard;
class allyScript;

/// The kind the pilot gives eagles, which fly and have no ground animal's kind code.
inline constexpr int32_t kEagleKind = -1;
/// The kind the pilot gives wizards, who guard their camps and pay nothing.
inline constexpr int32_t kWizardKind = -2;

/// A creature the owl can see.
struct SeenCreature {
    engine::Handle<engine::Object> body;
    /// BotController's kind code, or kEagleKind.
    int32_t kind = 0;
    /// How big it looks beside others of its kind (1: as usual; a giant is about 3).
    float size = 1;
    engine::Vector3 position{0};
    float distance = 0;
    /// How tall it stands above `position` where a blow can land on it; 0 for the animals, whose
    /// feet are where the owl aims.
    float height = 0;
    /// Lying still: killed.
    bool dead = false;
    /// Coming at the owl or biting it.
    bool hostile = false;
};

/// Another owl in sight: one that waits to be recruited, or one of the owl's own flock.
struct SeenOwl {
    engine::Handle<engine::Object> body;
    engine::Vector3 position{0};
    float distance = 0;
    /// Follows the owl: a companion or a baby.
    bool companion = false;
    bool baby = false;
};

/// What the flock button offers while it shows, told by its picture.
enum class FlockOffer { None, Recruit, Breed, Other };

/// What stays in a level from its start to its end, looked up once per level rather than searched
/// for every frame: the map's drinking places (rivers, the lake, barrels), the quest items, the wizards
/// of the camps and the other owls.
struct LevelResidents {
    static LevelResidents Find();
    std::vector<engine::Handle<engine::Object>> waters;
    std::vector<engine::Handle<ItemHasBeenFound>> questItems;
    std::vector<engine::Handle<Wizard>> wizards;
    std::vector<engine::Handle<allyScript>> owls;
};

/// One look at the screen and the world around the owl, taken at the start of the pilot's frame.
struct PilotSight {
    /// Reads the scene as it stands now; `residents` are the level's, found when it started.
    static PilotSight Look(const LevelResidents& residents);
    /// The nearest creature in sight that is `wanted`, or nullptr.
    const SeenCreature* Nearest(const std::function<bool(const SeenCreature&)>& wanted) const;

    /// Adds a creature to `creatures` if it is within `radius` of the owl.
    void See(const engine::Behaviour& creature, int32_t kind, bool dead, bool hostile, float radius,
             float height = 0);

    std::string scene;
    // -- the screens over the game
    bool adShown = false;
    bool tutorialShown = false;
    bool winShown = false;
    bool loseShown = false;
    bool pauseShown = false;
    /// The upgrade window is open.
    bool upgradeWindowShown = false;
    /// The close button of an open window (upgrades, statistics, map) over everything else, or empty.
    std::string openWindowClose;
    // -- the HUD, fractions of each bar
    float health = 1;
    float energy = 1;
    float food = 1;
    float water = 1;
    std::string missionTitle;
    std::string missionProgress;
    std::string gold;
    std::string playerLevel;
    /// The win screen's reward, gold.
    std::string reward;
    /// The food button shows: something to eat or drink is in front of the owl.
    bool canEat = false;
    /// The flock button shows and offers this.
    FlockOffer flockOffer = FlockOffer::None;
    // -- the owl and its arrow
    bool owlPresent = false;
    engine::Vector3 owlPosition{0};
    /// Degrees, [0, 360).
    float owlHeading = 0;
    /// The ground under the owl, world height.
    float groundHeight = 0;
    /// The zone arrow's heading while it shows (the owl is outside the zone).
    std::optional<float> arrowHeading;
    std::vector<SeenCreature> creatures;
    std::vector<SeenOwl> owls;
    /// Quest items in sight (the flower, the fish): where the beak must touch them.
    std::vector<engine::Vector3> questItems;
    /// The nearest point of the nearest water on the map (a river's bed, the lake, a barrel), when
    /// there is one.
    std::optional<engine::Vector3> nearestWater;
};

/// Metres within which the pilot notices creatures, about what the camera shows clearly.
inline constexpr float kSightRadius = 90;
/// An eagle against the sky shows from much further than an animal in the grass.
inline constexpr float kSkySightRadius = 250;

}  // namespace game
