// FollowCamera: easing towards the resting pose, banking, widening and keeping the line of sight clear.
#include "game/owl/FollowCamera.h"

#include "engine/core/Object.h"
#include "engine/core/Project.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraView.h"
#include "engine/render/PropScatter.h"
#include "engine/render/RenderRegistry.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Bank and speed follow the owl more slowly than the position, so a wobble in the controls does not shake
// the horizon; a pulled-in camera goes back out at the same pace.
constexpr float kSettleSeconds = 0.3f;

// Share of the remaining gap to close in a step of dt. The exponential makes the result
// independent of frame rate: with dt equal to seconds it is 1 - 1/e, about 0.63, and two half
// steps leave the same remainder as one whole step. A time of 0 or less closes the gap at once.
float EaseFactor(float dt, float seconds) {
    return seconds > 0 ? 1.0f - std::exp(-dt / seconds) : 1.0f;
}

}  // namespace

// Reads the scene pose while it is still untouched. LateUpdate overwrites the transform, so the
// resting offset and aim cannot be recovered from it later.
void FollowCamera::Start() {
    engine::Transform* parent = transform().parent();
    target = parent;
    lens = object().GetComponent<engine::CameraView>();
    if (lens) baseFieldOfView = lens->fieldOfView;
    restOffset = transform().localPosition();
    // The resting view looks at the point on its line of sight level with the owl (along its forward).
    const engine::Vector3 look = transform().localRotation() * engine::kForward;
    // Solves restOffset.z + look.z * along = 0: an offset z of -6 with look.z 0.8 gives 7.5 units.
    // A view that is nearly sideways or backwards has no usable solution, so the distance to the
    // owl stands in.
    const float along = look.z > 0.01f ? -restOffset.z / look.z : glm::length(restOffset);
    aimOffset = restOffset + look * std::max(along, 0.0f);
}

void FollowCamera::LateUpdate() {
    if (!target) return;
    const engine::Transform& owl = *target;
    const engine::Vector3 owlPosition = owl.position();
    const engine::Vector3 angles = owl.eulerAngles();
    // DeltaAngle makes the pitch signed before it is scaled: 350 degrees becomes -10 and then -3.5
    // at the default share, where 350 * 0.35 would tilt the camera by 122.5.
    const engine::Quaternion frame =
        engine::EulerToQuat({engine::DeltaAngle(0.0f, angles.x) * followPitch, angles.y, 0.0f});
    const engine::Vector3 scale = owl.lossyScale();
    const engine::Vector3 resting = owlPosition + frame * (restOffset * scale);
    const engine::Vector3 aim = owlPosition + frame * (aimOffset * scale);
    const engine::Vector3 pivot = owlPosition + engine::kUp * pivotHeight;
    const float heading = angles.y;
    const float dt = engine::Time::deltaTime();
    const float settle = EaseFactor(dt, kSettleSeconds);
    // The first frame snaps to the resting spot, as there is no earlier pose to ease from or to
    // measure turn and speed against.
    if (!placed) {
        placed = true;
        easedPosition = resting;
    } else if (dt > 0) {
        easedPosition = engine::Lerp(easedPosition, resting, EaseFactor(dt, followLag));
        // The shortest signed difference keeps a turn through north small: from 350 to 10 degrees
        // is 20, not -340. The enclosing dt test protects this division and the one for speed.
        const float turnRate = engine::DeltaAngle(lastTargetHeading, heading) / dt;
        // At the defaults a turn of 100 degrees per second aims for a bank of 6; 200 would give 12
        // and is held to 8.
        bank = engine::Lerp(bank, std::clamp(turnRate * bankPerTurn, -maxBank, maxBank), settle);
        speed = engine::Lerp(speed, glm::length(owlPosition - lastTargetPosition) / dt, settle);
    }
    lastTargetPosition = owlPosition;
    lastTargetHeading = heading;

    const engine::Vector3 back = easedPosition - pivot;
    const float distance = glm::length(back);
    const float clear = ClearFraction(pivot, easedPosition);
    // The clearance is in units and is turned into a share of the distance: blocked at 0.6 of 10
    // units with a gap of 0.5 leaves 0.6 - 0.05 = 0.55. A blocker nearer than the gap gives 0,
    // which puts the camera on the pivot.
    const float open = clear < 1 && distance > 1e-4f ? std::max(0.0f, clear - clearance / distance) : 1.0f;
    // Coming in is immediate (never a frame inside a tree); going out eases.
    reach = open < reach ? open : std::min(open, engine::Lerp(reach, 1.0f, settle));
    const engine::Vector3 position = pivot + back * reach;

    engine::Vector3 look = aim - position;
    // A camera practically on its aim point has no direction to look in, so the owl's forward
    // replaces it.
    if (engine::SqrMagnitude(look) < 1e-6f) look = owl.forward();
    const engine::Vector3 side = glm::cross(engine::kUp, engine::Normalized(look));
    const float radians = glm::radians(bank);
    const engine::Vector3 up = engine::kUp * std::cos(radians) + engine::Normalized(side) * std::sin(radians);
    // World setters are used so that the parent's own motion is replaced rather than added to the
    // eased pose.
    transform().SetPosition(position);
    transform().SetRotation(engine::LookRotation(look, up));
    // Always computed from the base value, so the widening cannot build up: half of fullSpeed adds
    // half of speedFieldOfView.
    if (lens) lens->fieldOfView = baseFieldOfView + speedFieldOfView * engine::Clamp01(speed / fullSpeed);
}

// Takes the nearer of two blockers, scattered props and physics colliders, as a share of the
// segment. The early return for a very short segment also keeps the divisions by length valid.
float FollowCamera::ClearFraction(const engine::Vector3& from, const engine::Vector3& to) const {
    const engine::Vector3 line = to - from;
    const float length = glm::length(line);
    if (length < 1e-4f) return 1.0f;
    float fraction = ClearFractionOfProps(from, to);
    engine::RaycastHit hit;
    uint32_t mask = 0;
    for (const std::string& layer : solidLayers) mask |= engine::Project::GetMask({layer});
    if (engine::Physics::Raycast(from, line / length, length, hit, mask, engine::QueryTriggers::Ignore)) {
        fraction = std::min(fraction, hit.distance / length);
    }
    return fraction;
}

// Solves |start + t * run - foot|² = radius² on the ground plane for each listed prop and keeps
// the smallest t, which is already a share of the whole segment.
float FollowCamera::ClearFractionOfProps(const engine::Vector3& from, const engine::Vector3& to) const {
    const engine::RenderRegistry* registry = engine::RenderRegistry::Find();
    if (!registry) return 1.0f;
    // Props are upright cylinders: the segment's first entry into one, seen from above, at a height
    // between the prop's foot and top. A pivot already inside one (the owl in a crown) ignores it.
    const engine::Vector2 start(from.x, from.z);
    const engine::Vector2 run(to.x - from.x, to.z - from.z);
    const float a = glm::dot(run, run);
    // A vertical segment has no run on the ground plane, and the division by 2a below needs one.
    if (a < 1e-6f) return 1.0f;
    float best = 1.0f;
    for (const engine::PropScatter* scatter : registry->All<engine::PropScatter>()) {
        if (std::find(solidProps.begin(), solidProps.end(), scatter->model) == solidProps.end()) continue;
        const std::span<const engine::Matrix4> props = scatter->Placed();
        const std::span<const float> scales = scatter->Scales();
        for (std::size_t i = 0; i < props.size() && i < scales.size(); ++i) {
            const engine::Vector3 foot(props[i][3]);
            const float radius = solidPropRadius * scales[i];
            const engine::Vector2 offset = start - engine::Vector2(foot.x, foot.z);
            const float c = glm::dot(offset, offset) - radius * radius;
            if (c <= 0) continue;
            const float b = 2.0f * glm::dot(run, offset);
            const float discriminant = b * b - 4.0f * a * c;
            // A b of 0 or more means the segment does not approach the axis; a negative
            // discriminant means its line misses the circle.
            if (b >= 0 || discriminant < 0) continue;
            // The smaller root is the entry. A run of 10 towards a trunk 5 away with radius 1.6
            // has a = 100, b = -100, c = 22.44, so t = (100 - 32) / 200 = 0.34, or 3.4 units.
            const float t = (-b - std::sqrt(discriminant)) / (2.0f * a);
            if (t >= best) continue;
            const float y = from.y + t * (to.y - from.y);
            if (y >= foot.y && y <= foot.y + solidPropHeight * scales[i]) best = t;
        }
    }
    return best;
}

void FollowCamera::Reflect(engine::TypeBuilder<FollowCamera>& t) {
    t.Field("followLag", &FollowCamera::followLag).Field("followPitch", &FollowCamera::followPitch);
    t.Field("bankPerTurn", &FollowCamera::bankPerTurn);
    t.Field("maxBank", &FollowCamera::maxBank).Field("speedFieldOfView", &FollowCamera::speedFieldOfView);
    t.Field("fullSpeed", &FollowCamera::fullSpeed).Field("pivotHeight", &FollowCamera::pivotHeight);
    t.Field("clearance", &FollowCamera::clearance).Field("solidLayers", &FollowCamera::solidLayers);
    t.Field("solidProps", &FollowCamera::solidProps).Field("solidPropRadius", &FollowCamera::solidPropRadius);
    t.Field("solidPropHeight", &FollowCamera::solidPropHeight);
    t.Field("target", &FollowCamera::target).Field("lens", &FollowCamera::lens);
}

QUEN_REGISTER(FollowCamera, engine::Behaviour);

}  // namespace game
