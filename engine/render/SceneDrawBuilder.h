// Turns a world's render components into one frame's 3D draw list, culled to what the camera sees.
#pragma once

#include "engine/anim/PlayingClip.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/GroundDetail.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/ModelPose.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/TerrainChunks.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine {

class RenderRegistry;
class Terrain;
class TerrainRenderer;

/// What a frame's camera sees: the view volume, the draw distance and how many pixels a unit at one
/// unit's distance covers (to skip what would be smaller than a pixel).
class Visibility {
public:
    Visibility(const Camera& camera, float aspect, int viewportHeight, float drawDistance);

    bool SeesSphere(const glm::vec3& centre, float radius) const;
    /// Whether a sphere covers fewer than `pixels` pixels across: far enough for the coarse meshes.
    bool Smaller(const glm::vec3& centre, float radius, float pixels) const;
    bool SeesBox(const glm::vec3& min, const glm::vec3& max) const;
    const glm::vec3& eye() const { return eye_; }

private:
    Frustum frustum_;
    glm::vec3 eye_;
    float drawDistance_;
    float pixelsPerUnit_;
};

/// Walks the registry's terrains, props, meshes and water every frame. Keeps its buffers and the
/// terrains' chunk meshes between frames, so a frame of a settled scene does not allocate. Needs a
/// current GL context.
class SceneDrawBuilder {
public:
    SceneDrawBuilder(ModelLibrary& models, const PrimitiveMeshes& primitives);

    /// Clears `list` and fills it: meshes (posed), props, ground detail, terrain chunks near to far, water,
    /// then shadows.
    void Build(const RenderRegistry& registry, const Visibility& visibility, const RenderQuality& quality,
               DrawList& list);

private:
    struct TerrainEntry {
        Handle<TerrainRenderer> owner;
        TerrainChunks chunks;
    };

    void AddTerrains(const RenderRegistry& registry, const Visibility& visibility, DrawList& list);
    void AddProps(const RenderRegistry& registry, const Visibility& visibility, DrawList& list);
    void AddGroundDetail(const RenderRegistry& registry, const Visibility& visibility, DrawList& list);
    void AddMeshes(const RenderRegistry& registry, const Visibility& visibility, bool shadows,
                   DrawList& list);
    void AddWater(const RenderRegistry& registry, const Visibility& visibility, DrawList& list);
    /// A shadow under a shape whose base is `footprint` units across at `position`.
    void CastShadow(const RenderRegistry& registry, const glm::vec3& position, float footprint);

    ModelLibrary& models_;
    const PrimitiveMeshes& primitives_;
    /// The ground that props stand on and shadows fall on this frame; may be null.
    const Terrain* ground_ = nullptr;
    std::map<const TerrainRenderer*, TerrainEntry> terrains_;
    std::vector<PlayingClip> playing_;
    std::vector<ClipSample> samples_;
    std::vector<InstanceData> shadows_;
    std::vector<GroundDetail::Prop> detailProps_;
    std::vector<LoadedModel*> detailModels_;
    /// Visible terrain chunks by distance, for drawing them near to far.
    std::vector<std::pair<float, std::uint32_t>> nearest_;
};

}  // namespace engine
