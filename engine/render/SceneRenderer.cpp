// The frame: camera and look from the scene, the culled 3D list, then the canvases.
#include "engine/render/SceneRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/CameraView.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PropScatter.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SkySettings.h"
#include "engine/render/TerrainRenderer.h"
#include "engine/ui/UiSystem.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <chrono>
#include <utility>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// A floating-point count keeps the fraction: 1500 microseconds give 1.5.
double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Above the origin looking north and a little down, for scenes that have no camera yet.
Camera DefaultCamera() {
    Camera camera;
    camera.position = glm::vec3(0.0f, 60.0f, -120.0f);
    // Added to the position, this direction reaches (0, 20, 0), a point just above the origin.
    camera.rotation = LookRotation(glm::vec3(0.0f, -40.0f, 120.0f));
    return camera;
}

}  // namespace

RenderResult<std::unique_ptr<SceneRenderer>> SceneRenderer::Create() {
    using Result = RenderResult<std::unique_ptr<SceneRenderer>>;
    // The first failure is returned with its own error and nothing is kept. The font has no such
    // check, so a missing one does not stop creation.
    auto scene = Renderer3D::Create();
    if (!scene) return Result::Fail(scene.Error());
    auto ui = UiRenderer::Create();
    if (!ui) return Result::Fail(ui.Error());
    return Result::Ok(std::unique_ptr<SceneRenderer>(
        new SceneRenderer(std::move(scene).Value(), std::move(ui).Value(), Font::LoadDefault())));
}

// Members are initialised in the order the header declares them. The builder keeps references to
// the models and primitives, and the painter is given the sprites and the font, so those four must
// stay declared before these two.
SceneRenderer::SceneRenderer(std::unique_ptr<Renderer3D> scene, std::unique_ptr<UiRenderer> ui,
                             std::unique_ptr<Font> font)
    : scene_(std::move(scene)),
      ui_(std::move(ui)),
      font_(std::move(font)),
      builder_(models_, primitives_),
      painter_(sprites_, font_.get()),
      camera_(DefaultCamera()) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::FindCamera(World& world) {
    Object* object = cameraObject_.get();
    // The object found last time is reused while it is alive, active, in this world and still has
    // the name; only otherwise is the world searched again.
    if (!object || !object->activeInHierarchy() || object->world() != &world || object->name != "Camera") {
        object = world.Find("Camera");
        cameraObject_ = object;
    }
    const RenderRegistry* registry = world.FindSystem<RenderRegistry>();
    const CameraView* lens = object ? object->GetComponent<CameraView>() : nullptr;
    // This fallback is not stored in cameraObject_, so an object named "Camera" that turns up
    // later takes over in the next frame.
    if (!object && registry && !registry->All<CameraView>().empty()) {
        lens = registry->All<CameraView>().front();
        object = &lens->object();
    }
    if (!object) {
        // A scene of canvases only (the menu) needs no camera; one with things to draw does.
        const bool drawsAnything =
            registry && (!registry->All<MeshRenderer>().empty() ||
                         !registry->All<TerrainRenderer>().empty() || !registry->All<PropScatter>().empty());
        // Only the last world warned about is remembered, which is enough to keep the warning from
        // repeating every frame.
        if (drawsAnything && warnedWorld_ != &world) {
            Log::Warning(
                "renderer: the scene has no object named \"Camera\"; drawing from a default viewpoint");
            warnedWorld_ = &world;
        }
        camera_ = DefaultCamera();
        // Slightly past the draw distance, 1060 for 1000, so that culling rather than the far
        // plane sets the limit of what is seen.
        camera_.farPlane = quality_.drawDistance * 1.05f + 10.0f;
        return;
    }
    const Transform& t = object->transform();
    camera_.position = t.position();
    camera_.rotation = t.rotation();
    // Made once: a component, even unattached, is not free to make every frame.
    static const CameraView defaults;
    const CameraView& view = lens ? *lens : defaults;
    camera_.fieldOfView = view.fieldOfView;
    // A perspective projection breaks down at a near plane of zero, hence the floor.
    camera_.nearPlane = std::max(view.nearClipPlane, 0.01f);
    // The lens may shorten the view but not extend it beyond the draw distance and its margin.
    // Keeping the far plane at twice the near one or more leaves the view volume some depth: near
    // 1 and far 0.5 give a far plane of 2.
    camera_.farPlane = std::max(std::min(view.farClipPlane, quality_.drawDistance * 1.05f + 10.0f),
                                camera_.nearPlane * 2.0f);
}

void SceneRenderer::Render(World& world, int width, int height) {
    const Clock::time_point start = Clock::now();
    // Comes first because camera_ is used both for culling and for drawing; the two must agree, or
    // visible things would go missing.
    FindCamera(world);
    const RenderRegistry* registry = world.FindSystem<RenderRegistry>();
    const SkySettings* sky =
        registry && !registry->All<SkySettings>().empty() ? registry->All<SkySettings>().front() : nullptr;
    const SceneEnvironment environment =
        sky ? sky->Environment(quality_.drawDistance) : DefaultEnvironment(quality_.drawDistance);
    // A viewport without height would divide by zero.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    if (registry) {
        builder_.Build(*registry, Visibility(camera_, aspect, height, quality_.drawDistance), quality_,
                       list_);
    } else {
        // The list outlives the frame, so without this a world with no registry would show the
        // previous one's meshes. The sky is still drawn.
        list_.Clear();
    }
    const Clock::time_point built3d = Clock::now();
    scene_->Render(camera_, environment, list_, width, height);

    // The clock restarts after the 3D pass and is read again before End, so neither counts as
    // build time.
    const Clock::time_point uiStart = Clock::now();
    ui_->Begin(width, height);
    if (const UiSystem* ui = world.FindSystem<UiSystem>()) painter_.Paint(*ui, *ui_, height);
    const Clock::time_point builtUi = Clock::now();
    ui_->End();

    // Read after both passes have finished, so the figures belong to this frame.
    const FrameStats& scene = scene_->Stats();
    const UiFrameStats& overlay = ui_->Stats();
    stats_.uiDrawCalls = overlay.drawCalls;
    stats_.drawCalls = scene.drawCalls + overlay.drawCalls;
    stats_.triangles = scene.triangles + overlay.triangles;
    stats_.instances = scene.instances;
    stats_.buildMilliseconds = Milliseconds(built3d - start) + Milliseconds(builtUi - uiStart);
}

void SceneRenderer::RenderNotice(std::string_view message, int width, int height) {
    // The 3D pass, which otherwise clears the viewport, does not run here, so this has to do it.
    // The camera and the frame figures stay as the last Render left them.
    glViewport(0, 0, width, height);
    glClearColor(0.07f, 0.09f, 0.07f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ui_->Begin(width, height);
    TextStyle style;
    // An eighteenth of the height, 60 pixels at 1080, but never below 16, which takes over under a
    // height of 288.
    style.pixelSize = std::max(16.0f, static_cast<float>(height) / 18.0f);
    style.align = TextAlign::Centre;
    style.verticalAlign = TextVerticalAlign::Middle;
    const UiRect screen{{0.0f, 0.0f}, {static_cast<float>(width), static_cast<float>(height)}};
    ui_->DrawText(font_.get(), message, screen, style, glm::vec4(0.93f, 0.88f, 0.74f, 1.0f));
    ui_->End();
}

}  // namespace engine
