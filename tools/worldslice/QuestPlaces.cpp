// The magic flower and the big fish, and the wizard camps round the flower, by the Lake and on the pass.
#include "tools/worldslice/QuestPlaces.h"

#include "tools/worldslice/Placing.h"
#include "tools/worldslice/VillageLife.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace worldslice {
namespace {

using engine::Vector2;
using engine::Vector3;
using worldgen::WorldLayout;

/// Seconds from a wizard's death until its group brings it back.
constexpr float kRespawnSeconds = 40;

/// A quest item: its trigger sits where the owl's forward probe meets it, `lift` above `at`.
Json QuestItem(const std::string& name, int level, const std::string& model, Vector3 at, float lift,
               float radius) {
    Json o = Placed(Object(name), at);
    o["layer"] = "Ignore Raycast";
    o["components"] = Json::array({{{"type", "SphereCollider"},
                                    {"isTrigger", true},
                                    {"radius", Round(radius)},
                                    {"center", Vec({0, lift, 0})}},
                                   {{"type", "ItemHasBeenFound"}, {"levelNumber", level}},
                                   {{"type", "DestroyIfLevelDoesntMatch"}, {"levelNumber", level}},
                                   {{"type", "Animation"}, {"model", model}, {"clip", "idle"}},
                                   // The beam's tall bounds would darken the ground far round with
                                   // a shadow.
                                   {{"type", "MeshRenderer"}, {"castShadow", false}}});
    return o;
}

/// A camp: a zone of `radius` round `centre` and, beside it (not inside, so that switching the group
/// off leaves the zone alive), the group of wizards standing `spread` from the centre, switched off
/// until the owl comes.
Json Camp(const WorldLayout& layout, const std::string& name, int level, Vector2 centre, int wizards,
          float spread, float radius, Json& groups) {
    const std::string group = name + "Wizards";
    Json members = Json::array(), refs = Json::array();
    for (int i = 0; i < wizards; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(wizards);
        const Vector2 post = centre + Vector2(std::sin(angle), std::cos(angle)) * spread;
        const std::string wizard = "Wizard" + std::to_string(i + 1);
        // Each faces outward, watching the ways in.
        Json w = Placed(Json{{"template", "Wizard"}, {"name", wizard}}, OnGround(layout, post, 0.05f),
                        Heading(post - centre));
        w["overrides"] = {{".", {{"Wizard", {{"levelNumber", level}}}}}};
        members.push_back(w);
        refs.push_back({{"ref", group + "/" + wizard}, {"component", "Wizard"}});
    }
    Json g = Object(group);
    g["active"] = false;
    g["children"] = members;
    groups.push_back(g);

    Json zone = Placed(Object(name), OnGround(layout, centre, 2));
    zone["layer"] = "Ignore Raycast";
    zone["components"] =
        Json::array({{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", Round(radius)}},
                     {{"type", "WizardsSpawn"},
                      {"wizards", refs},
                      {"respawn_time", kRespawnSeconds},
                      {"parent", {{"ref", group}}}}});
    return zone;
}

}  // namespace

Vector2 FlowerSpot(const WorldLayout& layout) {
    const worldgen::Village& north = VillageNamed(layout, "North");
    return TowardStart(layout, north, north.radius * 0.28f, 180);
}

Vector2 FishSpot(const WorldLayout& layout) {
    // East of the middle, clear of the river's mouth to the north-east.
    return layout.lakeCentre + Vector2(layout.lakeRadius * 0.45f, 0);
}

Vector2 LakeWoods(const WorldLayout& layout) {
    // On the eastern shore, where the forest comes down to the water.
    return layout.lakeCentre + Vector2(layout.lakeRadius * 1.4f, 0);
}

Json QuestItemsTemplate(const WorldLayout& layout) {
    Json root = Object("QuestItems");
    // The flower's head is at the height of a walking owl's probe; the fish lies on the water.
    root["children"] = Json::array(
        {QuestItem("MagicFlower", 3, "MagicFlower", OnGround(layout, FlowerSpot(layout)), 0.9f, 1.3f),
         QuestItem("BigFish", 9, "BigFish", {FishSpot(layout).x, layout.waterLevel, FishSpot(layout).y}, 0.5f,
                   1.8f)});
    return root;
}

Json WizardCampsTemplate(const WorldLayout& layout) {
    Json root = Object("WizardCamps");
    Json groups = Json::array();
    Json zones = Json::array({Camp(layout, "FlowerGuard", 3, FlowerSpot(layout), 3, 2.6f, 60, groups),
                              Camp(layout, "LakeWoodsCamp", 9, LakeWoods(layout), 3, 5, 50, groups),
                              Camp(layout, "MountainPassCamp", 0, MountainPass(), 3, 5, 50, groups)});
    for (Json& g : groups) zones.push_back(std::move(g));
    root["children"] = zones;
    return root;
}

}  // namespace worldslice
