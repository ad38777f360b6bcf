// Frame rendering: opaque instanced batches grouped by mesh, the sky pass, then translucent instances
// from back to front.
#include "engine/render/Renderer3D.h"

#include "engine/render/RenderLog.h"
#include "engine/render/SceneShaders.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// How far from the eye the far side of a copy's bounding sphere is. The far side, not the centre: a
/// wide surface such as a lake then sorts behind what lies on or over it wherever the eye is, where
/// its centre may be nearer than a ring on its far shore. For small copies the two agree.
float FarSide(const Mesh& mesh, const glm::mat4& model, const glm::vec3& eye) {
    const glm::vec3 centre(model * glm::vec4(mesh.BoundsCentre(), 1.0f));
    const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                  glm::length(glm::vec3(model[2]))});
    return glm::distance(centre, eye) + mesh.BoundsRadius() * scale;
}

}  // namespace

RenderResult<std::unique_ptr<Renderer3D>> Renderer3D::Create() {
    using Result = RenderResult<std::unique_ptr<Renderer3D>>;
    auto sky = ShaderProgram::Create("sky shader", scene_shaders::kSkyVertex, scene_shaders::kSkyFragment);
    if (!sky) return Result::Fail(sky.Error());
    return Result::Ok(std::unique_ptr<Renderer3D>(new Renderer3D(std::move(sky).Value())));
}

Renderer3D::Renderer3D(ShaderProgram sky) : skyShader_(std::move(sky)) {
    // Core profile draws nothing without a bound VAO, even when the sky needs no attributes.
    glGenVertexArrays(1, &skyVertexArray_);
    glGenBuffers(1, &instanceBuffer_);
}

Renderer3D::~Renderer3D() {
    glDeleteVertexArrays(1, &skyVertexArray_);
    glDeleteBuffers(1, &instanceBuffer_);
}

void Renderer3D::Render(const Camera& camera, const SceneEnvironment& environment, const DrawList& list,
                        int width, int height) {
    stats_ = FrameStats{};
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(environment.sky.horizon.r, environment.sky.horizon.g, environment.sky.horizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    const glm::mat4 view = camera.View();
    const glm::mat4 projection = camera.Projection(aspect);

    PrepareBatches(list, camera.position);
    if (!stagedBatches_.empty() && !MeshShaderReady()) stagedBatches_.clear();
    if (!stagedBatches_.empty()) {
        UploadInstances();
        UseSceneShader(camera, environment, projection * view);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Faces are built so that cross(b - a, c - a) points out; in a left-handed world seen through a
    // left-handed projection that is clockwise on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    std::size_t next = 0;
    for (; next < stagedBatches_.size() && !stagedBatches_[next].translucent; ++next)
        Submit(stagedBatches_[next]);
    // The sky only where nothing opaque was drawn: on a software rasteriser every pixel shaded counts.
    DrawSky(projection * glm::mat4(glm::mat3(view)), environment.sky);
    if (next < stagedBatches_.size()) {
        sceneShader_.Use();
        glEnable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_LESS);
        for (; next < stagedBatches_.size(); ++next) Submit(stagedBatches_[next]);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

bool Renderer3D::MeshShaderReady() {
    if (sceneShader_.Id() != 0) return true;
    if (sceneShaderFailed_) return false;
    auto scene =
        ShaderProgram::Create("mesh shader", scene_shaders::kMeshVertex, scene_shaders::kMeshFragment);
    if (!scene) {
        // Said once: the frame goes on with the sky and the UI.
        RenderWarning(scene.Error());
        sceneShaderFailed_ = true;
        return false;
    }
    sceneShader_ = std::move(scene).Value();
    return true;
}

void Renderer3D::UseSceneShader(const Camera& camera, const SceneEnvironment& environment,
                                const glm::mat4& viewProjection) {
    const DirectionalLight& light = environment.light;
    const DistanceFog& fog = environment.fog;
    const glm::vec3 travel =
        glm::length(light.direction) > 0.0f ? glm::normalize(light.direction) : glm::vec3(0, -1, 0);
    sceneShader_.Use();
    sceneShader_.SetMat4("viewProjection", viewProjection);
    sceneShader_.SetVec3("towardLight", -travel);
    sceneShader_.SetVec3("lightColour", light.colour * light.intensity);
    sceneShader_.SetVec3("ambient", light.ambient);
    sceneShader_.SetVec3("cameraPosition", camera.position);
    sceneShader_.SetVec3("fogColour", fog.colour);
    sceneShader_.SetFloat("fogStart", fog.start);
    sceneShader_.SetFloat("fogEnd", fog.end);
    sceneShader_.SetFloat("fogAmount", fog.enabled ? 1.0f : 0.0f);
    sceneShader_.SetFloat("fogFromSky", fog.matchSky ? 1.0f : 0.0f);
    const float above = std::max(camera.position.y - fog.baseHeight, 0.0f);
    sceneShader_.SetFloat("fogStretch", fog.thinningHeight > 0.0f ? 1.0f + above / fog.thinningHeight : 1.0f);
    sceneShader_.SetVec3("skyTop", environment.sky.top);
    sceneShader_.SetVec3("skyHorizon", environment.sky.horizon);
    sceneShader_.SetFloat("skyCurve", std::max(environment.sky.curve, 1e-3f));
}

void Renderer3D::Submit(const DrawBatch& batch) {
    batch.mesh->BindWithInstances(instanceBuffer_, batch.firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->IndexCount(), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instanceCount));
    ++stats_.drawCalls;
    stats_.triangles += batch.mesh->TriangleCount() * batch.instanceCount;
    stats_.instances += batch.instanceCount;
}

void Renderer3D::DrawSky(const glm::mat4& viewRotationProjection, const SkyGradient& sky) {
    // At the far plane, behind whatever was drawn before it.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    skyShader_.Use();
    skyShader_.SetMat4("inverseViewRotationProjection", glm::inverse(viewRotationProjection));
    skyShader_.SetVec3("skyTop", sky.top);
    skyShader_.SetVec3("skyHorizon", sky.horizon);
    skyShader_.SetFloat("skyCurve", std::max(sky.curve, 1e-3f));
    skyShader_.SetVec3("towardSun", sky.towardSun);
    skyShader_.SetVec3("sunColour", sky.sunColour);
    skyShader_.SetFloat("sunDiscCosine", sky.sunDiscCosine);
    skyShader_.SetFloat("cloudCover", sky.cloudCover);
    skyShader_.SetVec3("cloudColour", sky.cloudColour);
    skyShader_.SetVec2("cloudOffset", sky.cloudOffset);
    glBindVertexArray(skyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    stats_.triangles += 1;
}

void Renderer3D::PrepareBatches(const DrawList& list, const glm::vec3& eye) {
    const std::span<const DrawBatch> batches = list.Batches();
    order_.clear();
    translucent_.clear();
    for (std::uint32_t b = 0; b < batches.size(); ++b) {
        const DrawBatch& batch = batches[b];
        if (!batch.translucent) {
            order_.push_back(b);
            continue;
        }
        for (std::uint32_t i = batch.firstInstance; i < batch.firstInstance + batch.instanceCount; ++i)
            translucent_.push_back({FarSide(*batch.mesh, list.Instances()[i].model, eye), b, i});
    }
    // Each opaque mesh is drawn where it first came in the list, all its copies in one call, so a list
    // filled near to far is drawn near to far (far pixels hidden by near ones are never shaded).
    for (const DrawBatch& batch : batches) {
        if (batch.mesh->Id() >= firstUse_.size()) firstUse_.resize(batch.mesh->Id() + 1);
    }
    for (std::uint32_t i = static_cast<std::uint32_t>(batches.size()); i-- > 0;)
        firstUse_[batches[i].mesh->Id()] = i;
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        const Mesh* x = batches[a].mesh;
        const Mesh* y = batches[b].mesh;
        if (x != y) return firstUse_[x->Id()] < firstUse_[y->Id()];
        return a < b;
    });
    // Blending is right only over what lies behind, so the farthest translucent copy goes first; at
    // one distance the list's order holds (a plain sort with that as the tie: a stable sort allocates).
    std::sort(translucent_.begin(), translucent_.end(), [](const Distant& a, const Distant& b) {
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.instance < b.instance;
    });

    const std::span<const InstanceData> instances = list.Instances();
    staged_.clear();
    stagedBatches_.clear();
    for (const std::uint32_t index : order_) {
        const DrawBatch& batch = batches[index];
        Stage(*batch.mesh, instances.subspan(batch.firstInstance, batch.instanceCount), false);
    }
    for (const Distant& copy : translucent_)
        Stage(*batches[copy.batch].mesh, instances.subspan(copy.instance, 1), true);
}

void Renderer3D::Stage(const Mesh& mesh, std::span<const InstanceData> instances, bool translucent) {
    const auto first = static_cast<std::uint32_t>(staged_.size());
    const auto count = static_cast<std::uint32_t>(instances.size());
    staged_.insert(staged_.end(), instances.begin(), instances.end());
    if (!stagedBatches_.empty() && stagedBatches_.back().mesh == &mesh &&
        stagedBatches_.back().translucent == translucent) {
        stagedBatches_.back().instanceCount += count;
    } else {
        stagedBatches_.push_back({&mesh, first, count, translucent});
    }
}

void Renderer3D::UploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    instanceCapacity_ = std::max(staged_.size(), instanceCapacity_);
    // Fresh storage orphans last frame's, so the driver need not wait for draws still reading it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(InstanceData)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(staged_.size() * sizeof(InstanceData)),
                    staged_.data());
}

}  // namespace engine
