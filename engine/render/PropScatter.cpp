// Placing props: the hand-placed list and the seeded scatter with its ground rules.
#include "engine/render/PropScatter.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Terrain.h"
#include "engine/render/RenderRegistry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

// Builds and caches the world matrices for many copies of one prop. Instances rebuilds them when
// nothing is built yet, the object's transform version differs or another ground is passed. Build
// empties the lists and adds the hand-placed props, then Scatter draws candidate spots from a
// seeded generator and keeps those that pass the height, slope, keep-out and spacing tests. Both
// paths end in Place, which keeps matrices and scales in the same order.
float GroundAt(const Terrain* ground, float x, float z) {
    return ground ? ground->SampleHeight(x, z) : 0.0f;
}

// Steepness from the height differences one unit either side, degrees.
float SlopeAt(const Terrain& ground, float x, float z) {
    const float dx = ground.SampleHeight(x + 1.0f, z) - ground.SampleHeight(x - 1.0f, z);
    const float dz = ground.SampleHeight(x, z + 1.0f) - ground.SampleHeight(x, z - 1.0f);
    // The height differences span two units, hence the half: a rise of 2 along x alone gives a
    // gradient of 1, which is 45 degrees.
    return glm::degrees(std::atan(std::sqrt(dx * dx + dz * dz) * 0.5f));
}

// Spacing test over a grid of cells one spacing wide: only the 3 x 3 cells around a spot can hold a
// neighbour that is too close.
class SpacingGrid {
public:
    explicit SpacingGrid(float spacing) : spacing_(spacing) {}

    bool Free(Vector2 p) const {
        // Zero spacing turns the test off, and leaving here also keeps Cell from dividing by zero.
        if (spacing_ <= 0.0f) return true;
        const glm::ivec2 cell = Cell(p);
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                const auto found = cells_.find(Key(cell + glm::ivec2(dx, dz)));
                if (found == cells_.end()) continue;
                for (const Vector2& q : found->second) {
                    if (glm::dot(p - q, p - q) < spacing_ * spacing_) return false;
                }
            }
        }
        return true;
    }
    void Add(Vector2 p) {
        if (spacing_ > 0.0f) cells_[Key(Cell(p))].push_back(p);
    }

private:
    // Rounding down keeps cells one spacing wide across zero: with spacing 10, x = -3 falls in
    // cell -1 and x = 3 in cell 0.
    glm::ivec2 Cell(Vector2 p) const { return glm::ivec2(glm::floor(p / spacing_)); }
    static int64_t Key(glm::ivec2 c) {
        // The unsigned cast stops a negative c.y from sign-extending into the upper half, which
        // holds c.x.
        return (static_cast<int64_t>(c.x) << 32) ^ static_cast<uint32_t>(c.y);
    }

    float spacing_;
    std::unordered_map<int64_t, std::vector<Vector2>> cells_;
};

}  // namespace

void PropPlacement::Reflect(TypeBuilder<PropPlacement>& t) {
    t.Field("position", &PropPlacement::position).Field("heading", &PropPlacement::heading);
    t.Field("scale", &PropPlacement::scale);
}

QUEN_REGISTER(PropPlacement, void);

// Leaves the runtime members at their defaults, so the copy starts unbuilt. A new configuration
// field must be added to this list by hand or copies lose it.
PropScatter::PropScatter(const PropScatter& other)
    : Behaviour(other),
      model(other.model),
      placements(other.placements),
      count(other.count),
      seed(other.seed),
      area(other.area),
      scaleRange(other.scaleRange),
      minGroundHeight(other.minGroundHeight),
      maxGroundHeight(other.maxGroundHeight),
      maxSlope(other.maxSlope),
      spacing(other.spacing),
      keepOut(other.keepOut),
      snapToGround(other.snapToGround),
      color(other.color) {}

void PropScatter::OnEnable() {
    RenderRegistry::Enlist(*this);
}
void PropScatter::OnDisable() {
    RenderRegistry::Delist(*this);
}

// The ground is compared by pointer, so new heights inside the same Terrain need Invalidate to
// take effect. The returned span views instances_ and holds only until the next rebuild.
std::span<const Matrix4> PropScatter::Instances(const Terrain* ground) {
    // A scatter placed before its ground was known is placed again once there is one.
    if (!built_ || builtVersion_ != transform().version() || builtGround_ != ground) Build(ground);
    return instances_;
}

void PropScatter::Build(const Terrain* ground) {
    built_ = true;
    builtVersion_ = transform().version();
    builtGround_ = ground;
    instances_.clear();
    scales_.clear();
    const Transform& t = transform();
    // Props take over only the object's heading; its pitch and roll never reach Place, so they
    // stay upright.
    const float objectHeading = t.eulerAngles().y;
    for (const PropPlacement& p : placements) {
        Vector3 world = t.TransformPoint(p.position);
        // Replaces the transformed height, so the object's own y drops out: ground at 12 with an
        // offset of 0.5 puts the prop at 12.5.
        if (snapToGround) world.y = GroundAt(ground, world.x, world.z) + p.position.y;
        Place(world, objectHeading + p.heading, p.scale);
    }
    Scatter(ground);
}

void PropScatter::Scatter(const Terrain* ground) {
    if (count <= 0) return;
    Prng random(static_cast<uint64_t>(seed));
    // Starts empty and receives random spots only, so hand-placed props do not hold random ones at
    // a distance.
    SpacingGrid grid(spacing);
    const Vector3 centre = transform().position();
    int placed = 0;
    // Crowded or watery areas give up after a fixed number of tries, so a bad setting cannot hang.
    for (int attempt = 0; attempt < count * 20 && placed < count; ++attempt) {
        const Vector2 p(centre.x + random.Range(-0.5f, 0.5f) * area.x,
                        centre.z + random.Range(-0.5f, 0.5f) * area.y);
        // Heading and scale are drawn before any test, so a rejected spot uses up the same draws
        // as an accepted one and changing a limit does not shift the values of later attempts.
        const float heading = random.Range(0.0f, 360.0f);
        const float scale = random.Range(scaleRange.x, scaleRange.y);
        // With snapping on and no ground the height is 0, which the default minGroundHeight of 1
        // rejects, so no random props appear until a ground is passed.
        const float height = snapToGround ? GroundAt(ground, p.x, p.y) : centre.y;
        if (height < minGroundHeight || height > maxGroundHeight) continue;
        if (ground && SlopeAt(*ground, p.x, p.y) > maxSlope) continue;
        bool blocked = false;
        for (const Vector3& circle : keepOut) {
            const Vector2 d = p - Vector2(circle.x, circle.y);
            blocked = blocked || glm::dot(d, d) < circle.z * circle.z;
        }
        if (blocked || !grid.Free(p)) continue;
        // Recorded only once every test has passed, so rejected spots do not block later ones.
        grid.Add(p);
        Place(Vector3(p.x, height, p.y), heading, scale);
        ++placed;
    }
}

void PropScatter::Place(const Vector3& world, float headingDegrees, float scale) {
    // The matrix applies right to left: the model is scaled, turned about its own origin and then
    // moved, so heading and scale never shift the spot.
    Matrix4 m = glm::translate(Matrix4(1.0f), world);
    m = glm::rotate(m, glm::radians(headingDegrees), kUp);
    instances_.push_back(glm::scale(m, Vector3(scale)));
    scales_.push_back(scale);
}

void PropScatter::Reflect(TypeBuilder<PropScatter>& t) {
    t.Field("model", &PropScatter::model).Field("placements", &PropScatter::placements);
    t.Field("count", &PropScatter::count).Field("seed", &PropScatter::seed).Field("area", &PropScatter::area);
    t.Field("scaleRange", &PropScatter::scaleRange).Field("minGroundHeight", &PropScatter::minGroundHeight);
    t.Field("maxGroundHeight", &PropScatter::maxGroundHeight).Field("maxSlope", &PropScatter::maxSlope);
    t.Field("spacing", &PropScatter::spacing).Field("keepOut", &PropScatter::keepOut);
    t.Field("snapToGround", &PropScatter::snapToGround).Field("color", &PropScatter::color);
}

QUEN_REGISTER(PropScatter, Behaviour);

}  // namespace engine
