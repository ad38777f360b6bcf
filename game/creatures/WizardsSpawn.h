// A wizard group: brings each dead wizard back to its post, and is switched on only while the owl is near.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <memory>
#include <vector>

namespace engine {
class Object;
}

namespace game {

class Wizard;

/// On an object with a trigger collider, outside `parent`: a collider tagged "Player" entering the
/// trigger switches `parent` (the group) on, one leaving switches it off. Respawn timing goes on while
/// the group is off.
class WizardsSpawn : public engine::Behaviour {
public:
    /// A pending respawn; `OnComplete` is raised when `Time` is set past `max_time`.
    class RespawnNode {
    public:
        float Time() const { return time; }
        void SetTime(float value);

        engine::Event<RespawnNode*> OnComplete;
        engine::Handle<Wizard> obj;
        float max_time = 0;
        float time = 0;
    };

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// A wizard of the group died: its respawn is due `respawn_time` from now.
    void WizardDie(Wizard* wizard);
    /// Brings the node's wizard back at its post.
    void Respawn(RespawnNode* node);

    static void Reflect(engine::TypeBuilder<WizardsSpawn>& t);

    std::vector<engine::Handle<Wizard>> wizards;
    /// Seconds from a death to the respawn.
    float respawn_time = 0;
    /// The object holding the group.
    engine::Handle<engine::Object> parent;
    /// Each wizard's post, same index as `wizards`.
    std::vector<engine::Vector3> positions;
    /// In order of death. Shared, so that a node completing during the pass outlives its removal.
    std::vector<std::shared_ptr<RespawnNode>> resp_list;
};

}  // namespace game
