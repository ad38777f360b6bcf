// GroundDetail: the props of a cell, from its coordinates and the seed.
#include "engine/render/GroundDetail.h"

#include "engine/physics/Terrain.h"
#include "engine/render/RenderRegistry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

/// A well-mixed 32-bit value from a few integers (the finaliser of MurmurHash3).
uint32_t Mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

/// Draws of one prop: each call gives the next value in [0, 1).
class CellDraws {
public:
    // The unsigned casts let negative cell coordinates wrap in a defined way. cx and cz are hashed
    // at different depths, so cells (1, 2) and (2, 1) do not share a state, and k is folded in
    // last to give each prop of a cell its own sequence.
    CellDraws(int seed, int cx, int cz, int k)
        : state_(Mix(
              static_cast<uint32_t>(seed) * 0x9e3779b9u ^
              Mix(static_cast<uint32_t>(cx) * 0x85ebca6bu ^ Mix(static_cast<uint32_t>(cz) + 0x27d4eb2fu)) ^
              static_cast<uint32_t>(k) * 0x165667b1u)) {}
    float Next() {
        // Mix maps zero to zero, so the constant has to be added first; otherwise a state of zero
        // would repeat forever.
        state_ = Mix(state_ + 0x9e3779b9u);
        // Only the top 24 bits are used because a float holds them exactly. The largest result is
        // (2^24 - 1) / 2^24, still below 1, whereas a full 32-bit value could round up to 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    uint32_t state_;
};

}  // namespace

void GroundDetail::OnEnable() {
    RenderRegistry::Enlist(*this);
}

void GroundDetail::OnDisable() {
    RenderRegistry::Delist(*this);
}

// The order of the draws is part of the result: adding, removing or swapping one changes the props
// that a given seed produces. A height outside the bounds returns early and leaves `prop`
// untouched.
bool GroundDetail::PropOf(const Terrain& ground, int cx, int cz, int k, Prop& prop) const {
    CellDraws draws(seed, cx, cz, k);
    const float x = (static_cast<float>(cx) + draws.Next()) * cellSize;
    const float z = (static_cast<float>(cz) + draws.Next()) * cellSize;
    const float y = ground.SampleHeight(x, z);
    if (y < minGroundHeight || y > maxGroundHeight) return false;
    // With 3 models a draw of 0.5 gives 1.5, hence index 1. An empty list would give -1, which
    // Collect rules out before calling.
    prop.model = std::min(static_cast<int>(draws.Next() * static_cast<float>(models.size())),
                          static_cast<int>(models.size()) - 1);
    const float heading = draws.Next() * glm::two_pi<float>();
    const float scale = glm::mix(scaleRange.x, scaleRange.y, draws.Next());
    // Sunk a little, so that a prop on a slope has no gap under its uphill side.
    prop.placed = glm::translate(Matrix4(1.0f), Vector3(x, y - 0.05f, z));
    // Each call multiplies on the right, so a vertex is scaled first, then turned, then moved.
    // Column 3 therefore stays the ground position, which Collect reads back.
    prop.placed = glm::rotate(prop.placed, heading, Vector3(0, 1, 0));
    prop.placed = glm::scale(prop.placed, Vector3(scale));
    // With a variation of 0.25, shade lies between 0.75 and 1 and warmth between -0.125 and 0.125.
    // Warmth moves red and blue in opposite directions, and red can end slightly above 1 because
    // nothing is clamped here.
    const float shade = 1.0f - tintVariation * draws.Next();
    const float warmth = tintVariation * (draws.Next() - 0.5f);
    prop.tint = Color(shade + warmth, shade, shade - warmth, 1.0f);
    return true;
}

void GroundDetail::Collect(const Terrain& ground, const Vector3& eye,
                           const std::function<bool(const Vector3& centre, float radius)>& keepCell,
                           std::vector<Prop>& out) const {
    if (models.empty() || cellSize <= 0.0f || radius <= 0.0f) return;
    // Rounding up covers a partly reached cell: radius 40 and cell size 3 give 13.33, so 14 cells
    // each way and a grid of 29 by 29.
    const int reach = static_cast<int>(std::ceil(radius / cellSize));
    const int ex = static_cast<int>(std::floor(eye.x / cellSize));
    const int ez = static_cast<int>(std::floor(eye.z / cellSize));
    // Half the diagonal of a square is about 0.71 of its edge, so 0.75 covers the flat cell with a
    // small margin.
    const float cellRadius = cellSize * 0.75f;
    for (int cz = ez - reach; cz <= ez + reach; ++cz) {
        for (int cx = ex - reach; cx <= ex + reach; ++cx) {
            const float x = (static_cast<float>(cx) + 0.5f) * cellSize;
            const float z = (static_cast<float>(cz) + 0.5f) * cellSize;
            const Vector3 centre(x, ground.SampleHeight(x, z), z);
            // The cheap distance test comes first, so `keepCell` is asked only about cells in
            // range. The distance includes height: an eye far above the ground gets fewer props,
            // or none.
            if (glm::length(centre - eye) > radius + cellRadius || !keepCell(centre, cellRadius)) continue;
            // One slope for the whole cell, across its width: the props of a cell are few and close.
            const float half = cellSize * 0.5f;
            // These are rises across a full cell width, hence the division by cellSize below. A
            // rise of 2.1 over 3 units along x alone is a gradient of 0.7, just under 35 degrees.
            const float dx = ground.SampleHeight(x + half, z) - ground.SampleHeight(x - half, z);
            const float dz = ground.SampleHeight(x, z + half) - ground.SampleHeight(x, z - half);
            if (glm::degrees(std::atan(std::sqrt(dx * dx + dz * dz) / cellSize)) > maxSlope) continue;
            for (int k = 0; k < perCell; ++k) {
                Prop prop;
                if (!PropOf(ground, cx, cz, k, prop)) continue;
                const float distance = glm::length(Vector3(prop.placed[3]) - eye);
                // Full size inside three quarters of the radius, then down to nothing at its edge.
                const float fade = std::clamp((radius - distance) / (0.25f * radius), 0.0f, 1.0f);
                // A prop at or beyond the radius would have a matrix scaled to nothing, so it is
                // not handed on.
                if (fade <= 0.0f) continue;
                // Only the three axis columns shrink, which scales the prop about its own origin
                // and leaves its position in column 3 alone. At radius 40 and distance 35 the fade
                // is 5 / 10, so half size.
                prop.placed[0] *= fade;
                prop.placed[1] *= fade;
                prop.placed[2] *= fade;
                out.push_back(prop);
            }
        }
    }
}

void GroundDetail::Reflect(TypeBuilder<GroundDetail>& t) {
    t.Field("models", &GroundDetail::models).Field("radius", &GroundDetail::radius);
    t.Field("cellSize", &GroundDetail::cellSize).Field("perCell", &GroundDetail::perCell);
    t.Field("seed", &GroundDetail::seed).Field("scaleRange", &GroundDetail::scaleRange);
    t.Field("minGroundHeight", &GroundDetail::minGroundHeight);
    t.Field("maxGroundHeight", &GroundDetail::maxGroundHeight).Field("maxSlope", &GroundDetail::maxSlope);
    t.Field("tintVariation", &GroundDetail::tintVariation);
}

QUEN_REGISTER(GroundDetail, Behaviour);

}  // namespace engine
