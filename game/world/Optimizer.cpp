// Optimizer: the managed set, and the per-frame batch of visits.
#include "game/world/Optimizer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace game {

// Switches tagged objects on or off by distance, a few per frame. Start fills two lists in step,
// so one index finds both an object and its transform, and Update moves that index round them:
// with 100 objects and 10 steps, each is checked every tenth frame.
void Optimizer::Start() {
    tr = &transform();
    g.clear();
    trg.clear();
    for (engine::Object* o : engine::Object::FindGameObjectsWithTag(gtag)) {
        g.emplace_back(o);
        trg.emplace_back(&o->transform());
    }
    engine::Log::Info("<color=red>LOD OBJS = " + std::to_string(g.size()) + "</color>");
}

void Optimizer::Update() {
    // A tag that matches nothing leaves nothing to visit.
    if (!on || g.empty() || !tr) return;
    const auto count = static_cast<int32_t>(g.size());
    for (int32_t i = 0; i < steps; ++i) {
        ++x;
        // Wraps past the end, and also catches a negative start value: -5 becomes -4 and is then
        // put back to 0.
        if (x >= count || x < 0) x = 0;
        engine::Object* o = g[static_cast<size_t>(x)].get();
        const engine::Transform* at = trg[static_cast<size_t>(x)].get();
        // The index has already moved on, so a destroyed entry still uses up one of the frame's
        // steps.
        if (!o || !at) continue;
        vdist = at->position() - tr->position();
        // Squared on both sides to avoid a square root; switching at 50 units needs a sqrDist of
        // 2500.
        const float d = engine::SqrMagnitude(vdist);
        if (o->activeSelf() && d >= sqrDist) {
            o->SetActive(false);
        } else if (!o->activeSelf() && d <= sqrDist) {
            o->SetActive(true);
        }
    }
}

void Optimizer::Reflect(engine::TypeBuilder<Optimizer>& t) {
    t.Field("on", &Optimizer::on).Field("sqrDist", &Optimizer::sqrDist).Field("steps", &Optimizer::steps);
    t.Field("gtag", &Optimizer::gtag).Field("x", &Optimizer::x).Field("g", &Optimizer::g);
    t.Field("trg", &Optimizer::trg).Field("vdist", &Optimizer::vdist).Field("tr", &Optimizer::tr);
}

QUEN_REGISTER(Optimizer, engine::Behaviour);

}  // namespace game
