// Draws a 3D frame: sky gradient, lit and fogged meshes from a draw list, with per-frame counts.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderResult.h"
#include "engine/render/ShaderProgram.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// The sun: parallel light from one direction plus a flat ambient term.
struct DirectionalLight {
    /// The way the light travels (from the sun towards the ground); need not be unit length.
    glm::vec3 direction{0.35f, -1.0f, 0.45f};
    /// Linear RGB, multiplied by intensity.
    glm::vec3 colour{1.0f, 0.97f, 0.9f};
    float intensity = 0.85f;
    /// Linear RGB added to every face whatever its direction.
    glm::vec3 ambient{0.38f, 0.42f, 0.5f};
};

/// Background drawn behind everything: blends from the horizon colour up to the top colour.
struct SkyGradient {
    glm::vec3 top{0.30f, 0.52f, 0.86f};
    glm::vec3 horizon{0.76f, 0.85f, 0.95f};
    /// Shape of the blend over elevation: below 1 the top colour comes in quickly; 1 is linear.
    float curve = 0.6f;
    /// Unit direction from the viewer to the sun, its colour, and the cosine of the disc's angular
    /// radius (1: no disc).
    glm::vec3 towardSun{-0.3f, 0.86f, -0.39f};
    glm::vec3 sunColour{1.0f, 0.97f, 0.9f};
    float sunDiscCosine = 1.0f;
    /// Share of the sky under cloud, 0-1, the clouds' colour and how far they have drifted.
    float cloudCover = 0.0f;
    glm::vec3 cloudColour{1.0f};
    glm::vec2 cloudOffset{0.0f};
};

/// Distance fog towards a colour, linear between two distances from the camera (units).
struct DistanceFog {
    bool enabled = true;
    /// Usually the sky's horizon colour, so distant land melts into the sky.
    glm::vec3 colour{0.76f, 0.85f, 0.95f};
    float start = 150.0f;
    float end = 900.0f;
    /// Fade into the sky gradient behind each face instead of `colour`, so that tall distant land
    /// (mountains) leaves no seam against the sky where it is cut off.
    bool matchSky = false;
    /// Above `baseHeight` (world y) the fog thins: every `thinningHeight` units of the camera's height
    /// stretch start and end once more, though everything is still hidden by `end`. 0: never thins.
    float baseHeight = 0.0f;
    float thinningHeight = 0.0f;
};

/// Everything about a frame's look that is not geometry.
struct SceneEnvironment {
    DirectionalLight light;
    SkyGradient sky;
    DistanceFog fog;
};

/// What the last frame cost.
struct FrameStats {
    /// Every GL draw call, the sky pass included.
    int drawCalls = 0;
    /// Triangles submitted, instances and the sky's one triangle included.
    std::size_t triangles = 0;
    /// Mesh instances drawn.
    std::size_t instances = 0;
};

/// Renders into the framebuffer that is bound when Render is called. Opaque batches are grouped by
/// mesh so that every mesh is one instanced draw call, in the order each mesh first appears in the
/// list; then the sky fills what they left; translucent instances follow from the farthest to the
/// nearest (equal distances in submission order), blended and without depth writes, neighbours of
/// one mesh still sharing a call. Needs a current GL 3.3 core context for its whole life.
class Renderer3D {
public:
    /// Compiles the sky's shader; fails with the shader log if the driver rejects it. The mesh shader is
    /// compiled with the first frame that has meshes (a menu over the sky starts sooner without it); if
    /// the driver rejects it, a render warning says why and frames show the sky alone.
    static RenderResult<std::unique_ptr<Renderer3D>> Create();
    ~Renderer3D();
    Renderer3D(const Renderer3D&) = delete;
    Renderer3D& operator=(const Renderer3D&) = delete;

    /// Clears colour and depth of a width x height viewport and draws the list and the sky.
    void Render(const Camera& camera, const SceneEnvironment& environment, const DrawList& list, int width,
                int height);
    const FrameStats& Stats() const { return stats_; }

private:
    explicit Renderer3D(ShaderProgram sky);
    /// Compiles the mesh shader on first use; false if it does not compile.
    bool MeshShaderReady();
    void DrawSky(const glm::mat4& viewRotationProjection, const SkyGradient& sky);
    void UseSceneShader(const Camera& camera, const SceneEnvironment& environment,
                        const glm::mat4& viewProjection);
    void Submit(const DrawBatch& batch);
    void PrepareBatches(const DrawList& list, const glm::vec3& eye);
    /// Appends instances to the staged list, joining the last run where it has the same mesh.
    void Stage(const Mesh& mesh, std::span<const InstanceData> instances, bool translucent);
    void UploadInstances();

    ShaderProgram sceneShader_;
    bool sceneShaderFailed_ = false;
    ShaderProgram skyShader_;
    GLuint skyVertexArray_ = 0;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    // Reused every frame so that rendering does not allocate once the sizes have settled.
    std::vector<std::uint32_t> order_;
    /// Per mesh id, the index of the mesh's first batch in the list being drawn.
    std::vector<std::uint32_t> firstUse_;
    /// The list's instances regrouped in drawing order, and the runs over them.
    std::vector<InstanceData> staged_;
    std::vector<DrawBatch> stagedBatches_;
    /// A translucent instance, where it lies in the list and how far from the eye its far side is.
    struct Distant {
        float distance;
        std::uint32_t batch;
        std::uint32_t instance;
    };
    std::vector<Distant> translucent_;
    FrameStats stats_;
};

}  // namespace engine
