// WizardsSpawn: respawn bookkeeping and the zone switch.
#include "game/creatures/WizardsSpawn.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/creatures/Wizard.h"

#include <algorithm>

namespace game {

// Revives dead wizards after a delay and switches their group on and off by trigger. Awake records
// the posts and listens for deaths; each death makes WizardDie queue a node. Update ages the
// nodes, and one that passes max_time calls Respawn, which removes it, runs the wizard's Init and
// moves it to its post. Posts are matched by index, so the order of wizards must not change after
// Awake.
void WizardsSpawn::RespawnNode::SetTime(float value) {
    time = value;
    if (value > max_time) OnComplete.Invoke(this);
}

void WizardsSpawn::Awake() {
    resp_list.clear();
    positions.clear();
    // The listeners hold a handle instead of a bare pointer, so a death after this object is gone
    // is ignored.
    const engine::Handle<WizardsSpawn> self(this);
    for (const engine::Handle<Wizard>& wizard : wizards) {
        // An empty slot still gets an entry, which keeps later indexes aligned.
        positions.push_back(wizard ? wizard->transform().position() : engine::Vector3(0));
        if (wizard) {
            wizard->OnDeath.AddListener([self](Wizard* dead) {
                if (self) self->WizardDie(dead);
            });
        }
    }
}

void WizardsSpawn::Update() {
    const float dt = engine::Time::deltaTime();
    // By index: a node that completes leaves the list now, and the one moving into its place waits a frame.
    for (size_t i = 0; i < resp_list.size(); ++i) {
        const std::shared_ptr<RespawnNode> node = resp_list[i];
        node->SetTime(node->Time() + dt);
    }
}

void WizardsSpawn::WizardDie(Wizard* wizard) {
    auto node = std::make_shared<RespawnNode>();
    node->obj = wizard;
    node->max_time = respawn_time;
    // Completion needs a time above max_time, so even respawn_time 0 waits for a later Update.
    node->SetTime(0);
    const engine::Handle<WizardsSpawn> self(this);
    node->OnComplete.AddListener([self](RespawnNode* done) {
        if (self) self->Respawn(done);
    });
    resp_list.push_back(std::move(node));
}

void WizardsSpawn::Respawn(RespawnNode* node) {
    // Removed first, so the node leaves the list even when its wizard no longer exists.
    std::erase_if(resp_list, [node](const std::shared_ptr<RespawnNode>& n) { return n.get() == node; });
    Wizard* wizard = node->obj.get();
    if (!wizard) return;
    wizard->Init();
    const auto post = std::find_if(wizards.begin(), wizards.end(),
                                   [wizard](const engine::Handle<Wizard>& w) { return w.get() == wizard; });
    // A wizard not found yields the list's size, which fails the check below and leaves it where
    // it stands.
    const auto index = static_cast<size_t>(post - wizards.begin());
    if (index < positions.size()) wizard->transform().SetPosition(positions[index]);
}

void WizardsSpawn::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player") && parent) parent->SetActive(true);
}

void WizardsSpawn::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("Player") && parent) parent->SetActive(false);
}

void WizardsSpawn::Reflect(engine::TypeBuilder<WizardsSpawn>& t) {
    t.Field("wizards", &WizardsSpawn::wizards).Field("respawn_time", &WizardsSpawn::respawn_time);
    t.Field("parent", &WizardsSpawn::parent).Field("positions", &WizardsSpawn::positions);
}

QUEN_REGISTER(WizardsSpawn, engine::Behaviour);

}  // namespace game
