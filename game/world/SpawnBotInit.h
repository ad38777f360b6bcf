// A spawn controller: visits its spawn points a few per frame and draws whether, and what, each makes.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <vector>

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

class SpawnBot;

/// The parent of a group of spawn points (every active SpawnBot in its subtree, taken before the first
/// frame). Each frame it moves its cursor on by `step` points, cyclically; a point within `dist` of the
/// owl gets a draw of 1-279, and CreateBot turns the draw into a kind. This one makes ground animals
/// (village kinds at village points); the eagle controllers replace CreateBot.
class SpawnBotInit : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    /// Chooses the template for the drawn number and asks the visited point to make it.
    virtual void CreateBot(SpawnBot& spawn, int randomNumber);

    static void Reflect(engine::TypeBuilder<SpawnBotInit>& t);

    /// Squared radius around the owl within which points are visited, squared units.
    float dist = 0;
    /// Points visited per frame.
    int32_t step = 0;
    std::vector<engine::Handle<SpawnBot>> spawns;
    /// Positions of the points, cached (they do not move).
    std::vector<engine::Vector3> vspawns;
    std::vector<engine::Handle<engine::Object>> gospawns;
    engine::Handle<engine::Transform> playertr;
    /// Squared distance from the visited point to the owl.
    float d = 0;
    float timer = 0;
    float t = 0;
    /// Cursor: the point visited last.
    int32_t x = 0;
    /// Index of the last point.
    int32_t n = 0;
    /// The number drawn for the visited point.
    int32_t rnd = 0;
};

}  // namespace game
