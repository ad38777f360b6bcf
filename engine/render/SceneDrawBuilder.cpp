// Culling and submission of terrain chunks, props, posed models, water and ground shadows.
#include "engine/render/SceneDrawBuilder.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Terrain.h"
#include "engine/render/GroundDetail.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PropScatter.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/TerrainRenderer.h"
#include "engine/render/WaterSurface.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Below this many pixels across, a shape is not worth drawing.
constexpr float kSmallestPixels = 1.5f;
/// Below this many pixels across, a model is drawn with its coarse meshes.
constexpr float kCoarsePixels = 90.0f;
/// Height above the ground at which a shadow has faded out, units.
constexpr float kShadowFadeHeight = 30.0f;

// The first three columns of a matrix are its transformed axes, so their lengths are the scales
// along them: scales of 1, 3 and 2 give 3. Taking the largest keeps a bounding sphere around the
// whole shape when the axes are scaled unevenly.
float LargestScale(const glm::mat4& m) {
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// On each axis at most one of the two differences is positive, and both are negative or zero
// within the box's range, which the clamp turns into 0. For a box from 0 to 10 on every axis and p
// = (13, 5, -4) this leaves (3, 0, 4), a distance of 5. A point inside gives 0.
float DistanceToBox(const glm::vec3& p, const glm::vec3& min, const glm::vec3& max) {
    return glm::length(glm::max(glm::max(min - p, p - max), glm::vec3(0.0f)));
}

}  // namespace

// Half the viewport's height over the tangent of half the field of view gives the pixels covered
// by one unit at distance 1: 1080 pixels and 90 degrees give 540, so a unit at distance 10 covers
// 54. The clamp keeps the tangent away from zero at 0 degrees and from its pole at 180.
Visibility::Visibility(const Camera& camera, float aspect, int viewportHeight, float drawDistance)
    : frustum_(camera.Projection(aspect) * camera.View()),
      eye_(camera.position),
      drawDistance_(drawDistance),
      pixelsPerUnit_(static_cast<float>(viewportHeight) * 0.5f /
                     std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f)) {}

bool Visibility::SeesSphere(const glm::vec3& centre, float radius) const {
    const float distance = glm::length(centre - eye_);
    // Measured to the sphere's near side, so a large shape stays while any of it is within the
    // draw distance.
    if (distance - radius > drawDistance_) return false;
    // The size test, multiplied out to avoid a division. At 540 pixels per unit a radius of 0.1 is
    // dropped beyond 72 units. An eye inside the sphere skips the test, as the shape may then fill
    // the view.
    if (distance > radius && radius * pixelsPerUnit_ < kSmallestPixels * 0.5f * distance) return false;
    return frustum_.SphereVisible(centre, radius);
}

// Compares the projected diameter with the limit, multiplied by the distance so that an eye
// exactly at the centre divides nothing and gets false. With 540 pixels per unit, a radius of 1
// falls below 90 pixels beyond 12 units.
bool Visibility::Smaller(const glm::vec3& centre, float radius, float pixels) const {
    return 2.0f * radius * pixelsPerUnit_ < pixels * glm::length(centre - eye_);
}

// The distance goes to the box's nearest point, which is the eye itself when it is inside, so the
// chunk underfoot is not lost because its middle is far away.
bool Visibility::SeesBox(const glm::vec3& min, const glm::vec3& max) const {
    return DistanceToBox(eye_, min, max) <= drawDistance_ && frustum_.BoxVisible(min, max);
}

SceneDrawBuilder::SceneDrawBuilder(ModelLibrary& models, const PrimitiveMeshes& primitives)
    : models_(models), primitives_(primitives) {}

void SceneDrawBuilder::Build(const RenderRegistry& registry, const Visibility& visibility,
                             const RenderQuality& quality, DrawList& list) {
    list.Clear();
    shadows_.clear();
    // Reset first because the props, ground detail and shadows below all read it; a pointer left
    // from the last frame could belong to a terrain that is gone. The first terrain with heights
    // wins, while AddTerrains still draws the others.
    ground_ = nullptr;
    for (const TerrainRenderer* look : registry.All<TerrainRenderer>()) {
        const Terrain* terrain = look->terrain();
        if (terrain && terrain->HasHeights()) {
            ground_ = terrain;
            break;
        }
    }
    // Near and small things first, the landscape last and near to far: what is hidden is not shaded.
    AddMeshes(registry, visibility, quality.shadows, list);
    // Opaque meshes are drawn in the order each first appears in the list, so the order of these
    // calls decides what fills the depth buffer first.
    AddProps(registry, visibility, list);
    AddGroundDetail(registry, visibility, list);
    AddTerrains(registry, visibility, list);
    AddWater(registry, visibility, list);
    // AddMeshes has gathered the shadows through CastShadow, so they go in as one group of
    // instances of a single disc.
    if (!shadows_.empty()) list.AddInstances(primitives_.ShadowDisc(), shadows_);
}

void SceneDrawBuilder::AddTerrains(const RenderRegistry& registry, const Visibility& visibility,
                                   DrawList& list) {
    // Chunks of terrains that are gone are let go; a new renderer at a recycled address starts afresh.
    std::erase_if(terrains_, [](const auto& entry) { return entry.second.owner.get() != entry.first; });
    for (TerrainRenderer* look : registry.All<TerrainRenderer>()) {
        const Terrain* terrain = look->terrain();
        if (!terrain) continue;
        // A known renderer keeps its entry and chunks; only a new entry needs its owner set. This
        // relies on the erase above having run first, since a stale entry under the same address
        // would be found here and taken for the new renderer's.
        auto [entry, added] = terrains_.try_emplace(look);
        if (added) entry->second.owner = look;
        // Must come before Chunks() is read, so that the span covers this frame's chunks.
        entry->second.chunks.Update(*terrain, *look);
        const std::span<const TerrainChunks::Chunk> chunks = entry->second.chunks.Chunks();
        // Emptied for each terrain because the indices refer to that terrain's chunks; near to far
        // therefore holds within one terrain, not across several.
        nearest_.clear();
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            if (!visibility.SeesBox(chunks[i].min, chunks[i].max)) continue;
            const glm::vec3 middle = (chunks[i].min + chunks[i].max) * 0.5f;
            nearest_.push_back({glm::length(middle - visibility.eye()), static_cast<std::uint32_t>(i)});
        }
        // Pairs compare by distance and then by index, so chunks at equal distances keep a steady
        // order from frame to frame.
        std::sort(nearest_.begin(), nearest_.end());
        // The identity matrix means chunk vertices are already in world space, as are the bounds
        // tested above.
        for (const auto& [distance, i] : nearest_) list.Add(chunks[i].mesh, glm::mat4(1.0f));
    }
}

void SceneDrawBuilder::AddProps(const RenderRegistry& registry, const Visibility& visibility,
                                DrawList& list) {
    for (PropScatter* scatter : registry.All<PropScatter>()) {
        if (scatter->model.empty()) continue;
        LoadedModel& model = models_.Get(scatter->model);
        // The ground may be null here, and the scatter is still asked for its instances. Scales
        // runs parallel to them: entry i of one belongs to entry i of the other.
        const std::span<const Matrix4> instances = scatter->Instances(ground_);
        const std::span<const float> scales = scatter->Scales();
        for (std::size_t i = 0; i < instances.size(); ++i) {
            const glm::vec3 centre(instances[i] * glm::vec4(model.boundsCentre, 1.0f));
            const float radius = model.boundsRadius * scales[i];
            if (!visibility.SeesSphere(centre, radius)) continue;
            model.meshes->AddTo(list, model.rest, instances[i], scatter->color,
                                visibility.Smaller(centre, radius, kCoarsePixels));
        }
    }
}

void SceneDrawBuilder::AddGroundDetail(const RenderRegistry& registry, const Visibility& visibility,
                                       DrawList& list) {
    if (!ground_) return;
    for (GroundDetail* detail : registry.All<GroundDetail>()) {
        detailModels_.clear();
        // Kept in the order of the detail's own names, because a collected prop refers to its
        // model by index into that list.
        for (const std::string& name : detail->models) detailModels_.push_back(&models_.Get(name));
        detailProps_.clear();
        // Visibility is tested through the callback while collecting, so the loop below only has
        // to choose between full and coarse meshes.
        detail->Collect(
            *ground_, visibility.eye(),
            [&](const glm::vec3& centre, float radius) { return visibility.SeesSphere(centre, radius); },
            detailProps_);
        for (const GroundDetail::Prop& prop : detailProps_) {
            const LoadedModel& model = *detailModels_[static_cast<std::size_t>(prop.model)];
            const glm::vec3 centre(prop.placed * glm::vec4(model.boundsCentre, 1.0f));
            const float radius = model.boundsRadius * LargestScale(prop.placed);
            model.meshes->AddTo(list, model.rest, prop.placed, prop.tint,
                                visibility.Smaller(centre, radius, kCoarsePixels));
        }
    }
}

void SceneDrawBuilder::AddMeshes(const RenderRegistry& registry, const Visibility& visibility, bool shadows,
                                 DrawList& list) {
    // A renderer with a model name draws that model in its current pose; one without draws a
    // primitive shape. Either way, one that is culled skips the rest of the loop, its shadow
    // included.
    for (MeshRenderer* renderer : registry.All<MeshRenderer>()) {
        const glm::mat4 placed = renderer->transform().localToWorldMatrix();
        const float scale = LargestScale(placed);
        const std::string& name = renderer->ModelName();
        float footprint = 0.0f;
        if (!name.empty()) {
            LoadedModel& model = models_.Get(name);
            const glm::vec3 centre(placed * glm::vec4(model.boundsCentre, 1.0f));
            if (!visibility.SeesSphere(centre, model.boundsRadius * scale)) continue;
            // Both lists are scratch space shared by all renderers, so they are emptied each time
            // or one model's clips would leak into the next one's pose.
            playing_.clear();
            renderer->AppendPlaying(playing_);
            samples_.clear();
            for (const PlayingClip& clip : playing_)
                samples_.push_back({clip.clip, clip.normalizedTime, clip.weight});
            model.meshes->AddTo(list, model.pose->Evaluate(samples_), placed, renderer->color,
                                visibility.Smaller(centre, model.boundsRadius * scale, kCoarsePixels));
            footprint = model.footprint * scale;
        } else {
            const glm::vec3 centre(placed * glm::vec4(renderer->centre, 1.0f));
            // Half the diagonal of the shape's box: a size of (2, 2, 1) has a diagonal of 3 and so
            // a radius of 1.5.
            if (!visibility.SeesSphere(centre, 0.5f * glm::length(renderer->size) * scale)) continue;
            // The size applies to the shape first and the offset after it, so the centre is not
            // itself stretched by the size.
            const glm::mat4 shape = glm::scale(glm::translate(placed, renderer->centre), renderer->size);
            list.Add(primitives_.Shape(renderer->primitive), shape, renderer->color);
            // Half the wider horizontal side, so it acts as a radius, which CastShadow doubles.
            footprint = 0.5f * std::max(renderer->size.x, renderer->size.z) * scale;
        }
        // See-through shapes cast none. The shadow is placed under the object's origin, not under
        // the shape's centre.
        if (shadows && renderer->castShadow && renderer->color.a >= 1.0f) {
            CastShadow(registry, glm::vec3(placed[3]), footprint);
        }
    }
}

void SceneDrawBuilder::AddWater(const RenderRegistry& registry, const Visibility& visibility,
                                DrawList& list) {
    for (WaterSurface* water : registry.All<WaterSurface>()) {
        const glm::mat4 placed = water->transform().localToWorldMatrix();
        const glm::vec3 centre(placed[3]);
        // The surface is flat, so half its diagonal bounds it: 6 by 8 gives a radius of 5.
        if (!visibility.SeesSphere(centre, 0.5f * glm::length(water->size) * LargestScale(placed))) continue;
        // The second component of the size runs along local z; the height is left unscaled.
        list.Add(primitives_.Quad(), glm::scale(placed, glm::vec3(water->size.x, 1.0f, water->size.y)),
                 water->color);
    }
}

void SceneDrawBuilder::CastShadow(const RenderRegistry& registry, const glm::vec3& position,
                                  float footprint) {
    if (!ground_ || footprint <= 0.0f) return;
    float surface = ground_->SampleHeight(position.x, position.z);
    // Over water the shadow lies on the water, not on the lake's bed.
    for (const WaterSurface* water : registry.All<WaterSurface>()) {
        const Transform& t = water->transform();
        // In the water's own space its rotation and scale are already undone, so a plain rectangle
        // test on x and z is enough.
        const glm::vec3 local = t.InverseTransformPoint(position);
        if (std::abs(local.x) <= water->size.x * 0.5f && std::abs(local.z) <= water->size.y * 0.5f) {
            // The higher level wins, so water lying below the land does not pull the shadow under
            // the ground.
            surface = std::max(surface, t.position().y);
        }
    }
    const float height = position.y - surface;
    const float fade = 1.0f - height / kShadowFadeHeight;
    // At 15 units up the fade is 0.5, and from 30 on there is no shadow. An origin up to one unit
    // below the surface still casts one; deeper than that counts as buried.
    if (fade <= 0.0f || height < -1.0f) return;
    // Tilted to the slope under it, so it neither floats off nor sinks into a hillside.
    const float d = std::max(footprint, 0.5f);
    // The normal comes from height differences across 2d on each axis. Ground rising 1 per unit
    // along x with d = 1 gives (-2, 2, 0), which leans away from the climb. As d is at least 0.5,
    // the y part is at least 1 and the vector can always be normalised.
    const glm::vec3 normal = glm::normalize(glm::vec3(
        ground_->SampleHeight(position.x - d, position.z) - ground_->SampleHeight(position.x + d, position.z),
        2.0f * d,
        ground_->SampleHeight(position.x, position.z - d) -
            ground_->SampleHeight(position.x, position.z + d)));
    // A small constant gap on flat ground, more on slopes and for wide shapes: a footprint of 1 on
    // a 45 degree slope gives about 0.69.
    const float lift = 0.1f + 2.0f * footprint * (1.0f - normal.y);
    // The disc widens with height, by half at most: a footprint of 1 is 2 across on the ground and
    // 2.5 at 15 units up.
    const float size =
        2.0f * footprint * (1.0f + 0.5f * std::clamp(height, 0.0f, kShadowFadeHeight) / kShadowFadeHeight);
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(position.x, surface + lift, position.z));
    // The normal's y is positive, so it is never opposite to up, where the rotation between the
    // two would have no single axis.
    m *= glm::toMat4(glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), normal));
    // The fade travels as the instance's alpha.
    shadows_.push_back({glm::scale(m, glm::vec3(size, 1.0f, size)), glm::vec4(1.0f, 1.0f, 1.0f, fade)});
}

}  // namespace engine
