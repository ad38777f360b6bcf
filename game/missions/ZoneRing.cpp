// ZoneRing: laying the band and the wall around the zone, piece by piece, on the ground below.
#include "game/missions/ZoneRing.h"

#include "engine/core/Object.h"
#include "engine/core/Project.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace game {
namespace {

/// How far the zone may move or grow before the ring is laid out again, units.
constexpr float kRelayDistance = 0.5f;

/// A box of `size` (its length along z is 1: the segment's scale stretches it) under `parent`, its
/// bottom `bottom` above the parent's origin.
void AddBox(engine::Object& parent, const char* name, engine::Vector3 size, float bottom,
            engine::Color color) {
    engine::Object* box = engine::World::Current().CreateObject(name, &parent.transform());
    auto* renderer = box->AddComponent<engine::MeshRenderer>();
    renderer->size = size;
    renderer->centre = engine::Vector3(0, bottom + size.y / 2, 0);
    renderer->color = color;
    renderer->castShadow = false;
}

}  // namespace

void ZoneRing::LateUpdate() {
    const bool active = zone && zone->enabled() && zone->object().activeInHierarchy();
    if (!active) {
        Show(false);
        return;
    }
    const engine::Vector3 centre = zone->transform().position();
    const float radius = zone->radius();
    if (laidRadius_ < 0 || glm::length(centre - laidCentre_) > kRelayDistance ||
        std::abs(radius - laidRadius_) > kRelayDistance) {
        Layout(centre, radius);
    }
    Show(true);
}

void ZoneRing::OnDisable() {
    Show(false);
}

void ZoneRing::Layout(const engine::Vector3& centre, float radius) {
    laidCentre_ = centre;
    laidRadius_ = radius;
    const int count = std::max(segments, 3);
    if (pieces_.empty()) {
        for (int i = 0; i < count; ++i) {
            engine::Object* piece = engine::World::Current().CreateObject("Segment", &transform());
            AddBox(*piece, "Band", {bandWidth, 0.05f, 1.0f}, 0.0f, color);
            const engine::Color wall{color.r, color.g, color.b, wallAlpha};
            AddBox(*piece, "Wall", {0.08f, wallHeight, 1.0f}, 0.0f, wall);
            const engine::Color top{color.r, color.g, color.b, wallTopAlpha};
            AddBox(*piece, "WallTop", {0.08f, wallHeight, 1.0f}, wallHeight, top);
            pieces_.emplace_back(piece);
        }
        shown_ = true;
    }
    uint32_t mask = 0;
    for (const std::string& layer : groundLayers) mask |= engine::Project::GetMask({layer});
    std::vector<engine::Vector3> rim(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
        rim[static_cast<size_t>(i)] =
            GroundBelow(centre + engine::Vector3(std::sin(angle), 0, std::cos(angle)) * radius, mask);
    }
    for (int i = 0; i < count; ++i) {
        const engine::Vector3 from = rim[static_cast<size_t>(i)];
        const engine::Vector3 to = rim[static_cast<size_t>((i + 1) % count)];
        const engine::Vector3 chord = to - from;
        const float length = glm::length(chord);
        engine::Object* piece = pieces_[static_cast<size_t>(i)].get();
        if (!piece || length < 1e-4f) continue;
        piece->transform().SetPosition((from + to) * 0.5f);
        piece->transform().SetRotation(engine::LookRotation(chord / length));
        // A little overlap closes the gaps that the chords leave on the outside of the curve.
        piece->transform().SetLocalScale({1, 1, length * 1.05f});
    }
}

engine::Vector3 ZoneRing::GroundBelow(const engine::Vector3& point, uint32_t mask) const {
    const engine::Vector3 top = point + engine::Vector3(0, searchHeight, 0);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(top, engine::Vector3(0, -1, 0), 2 * searchHeight, hit, mask,
                                 engine::QueryTriggers::Ignore)) {
        return hit.point + engine::Vector3(0, lift, 0);
    }
    // No ground below (beyond the terrain's edge): the ring stays at the zone's own height.
    return point;
}

void ZoneRing::Show(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    for (const auto& piece : pieces_) {
        if (piece) piece->SetActive(shown);
    }
}

void ZoneRing::Reflect(engine::TypeBuilder<ZoneRing>& t) {
    t.Field("zone", &ZoneRing::zone).Field("segments", &ZoneRing::segments);
    t.Field("bandWidth", &ZoneRing::bandWidth).Field("lift", &ZoneRing::lift);
    t.Field("wallHeight", &ZoneRing::wallHeight).Field("color", &ZoneRing::color);
    t.Field("wallAlpha", &ZoneRing::wallAlpha).Field("wallTopAlpha", &ZoneRing::wallTopAlpha);
    t.Field("groundLayers", &ZoneRing::groundLayers).Field("searchHeight", &ZoneRing::searchHeight);
}

QUEN_REGISTER(ZoneRing, engine::Behaviour);

}  // namespace game
