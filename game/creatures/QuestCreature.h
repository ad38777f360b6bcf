// What the quest creatures share: their own level, confinement to their home, the zone that follows
// them and the one-time handling of their death.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <cstdint>

namespace engine {
class Transform;
}

namespace game {

class PlayerController;
class TaskAuxScript;

/// Base of ConfineBot, ConfineBotEagle and GiantCreature, on the creature's own object. Before the first
/// frame it removes the creature from every level but `levelNumber`; then every frame, in any game
/// state, it holds the creature at its home while the owl is 100 units away or more, moves the mission
/// zone onto `target`, and hands the creature's death to Killed once.
class QuestCreature : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    /// Whether the owl's object is closer than `radius` units (straight line).
    bool PlayerIsNear(float radius) const;

    static void Reflect(engine::TypeBuilder<QuestCreature>& t);

    /// The level on which the creature exists.
    int32_t levelNumber = 0;
    /// The mission zone moved onto the creature; none moves nothing.
    engine::Handle<TaskAuxScript> task;
    /// The point the zone follows.
    engine::Handle<engine::Transform> target;

    /// Where the creature stood before its first frame.
    engine::Vector3 initialPosition{0};

protected:
    /// Takes the creature behaviour on the same object into `bot`.
    virtual void TakeBot() = 0;
    /// Whether `bot` is still set and its health is 0 or less.
    virtual bool BotIsDown() const = 0;
    virtual void ClearBot() = 0;
    /// What the creature's death does for the owl.
    virtual void Killed(PlayerController& owl) = 0;

private:
    /// Set before the first frame when the level is not the creature's: it is on its way out.
    bool leaving_ = false;
};

}  // namespace game
