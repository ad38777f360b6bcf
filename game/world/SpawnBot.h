// A spawn point: makes one creature at a time from a named template, within a distance band of the owl.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

class PlayerController;

/// An invisible marker under a spawn controller. A creation attempt succeeds only between 30 and 120
/// units from the owl, below the population cap of its tag (17, or 21 in a village) and with no other
/// creature of the tag within about 4.5 units. Creatures hang under "_Bots", named exactly as their
/// template so they know their kind. It refreshes the owl's list of animals for the radar.
class SpawnBot : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;

    /// One creation attempt of the template `botName`; `h` is not used.
    void CreateBot(const std::string& botName, float h);

    static void Reflect(engine::TypeBuilder<SpawnBot>& t);

    engine::Handle<PlayerController> plc;
    engine::Handle<engine::Transform> pl;
    /// Last squared distance to the owl.
    float d = 0;
    /// Squared distance to the nearest creature of the tag at the last attempt.
    float md = 0;
    float t = 0;
    float timer = 0;
    /// Population cap of the tag.
    int32_t max = 0;
    /// The last creature made here.
    engine::Handle<engine::Object> g;
    int32_t rnd = 0;
    /// Squared distances to the owl between which creatures are made (exclusive), squared units.
    float dhi = 0;
    float dlow = 0;
    engine::Handle<engine::Transform> trBots;
    bool isFish = false;
    bool isBird = false;
    /// Raises the cap to 21 and makes the ground controller choose village kinds.
    bool isSpawnerInVillage = false;
    /// A village point that may also make horses.
    bool spawnHorsesInVillage = false;
    /// Tag of the creatures counted for the cap and the gap.
    std::string searchTag = "Animal";

private:
    /// Every active object of the tag, also handed to the owl as its list of animals.
    std::vector<engine::Object*> RefreshAnimals();
};

}  // namespace game
