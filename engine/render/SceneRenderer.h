// Draws a world: the 3D view through its camera, then its UI canvases, with per-frame figures.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderResult.h"
#include "engine/render/Renderer3D.h"
#include "engine/render/SceneDrawBuilder.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UiRenderer.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace engine {

class Object;
class World;

/// What the last frame cost.
struct SceneFrameStats {
    /// GL draw calls of the 3D pass (sky included) plus the UI pass.
    int drawCalls = 0;
    int uiDrawCalls = 0;
    /// Triangles of both passes.
    std::size_t triangles = 0;
    /// Mesh instances of the 3D pass.
    std::size_t instances = 0;
    /// CPU time spent walking the world and building both draw lists, milliseconds (GL work excluded).
    double buildMilliseconds = 0.0;
};

/// The windowed game's renderer. Each frame it looks through the active object named "Camera" (lens
/// from its CameraView if any), else the first enabled CameraView, else a default viewpoint above the
/// origin (with one warning per world, unless the scene is all canvases); takes the look from the first
/// SkySettings; draws terrains, props, mesh renderers, water and shadows culled to the draw distance; then
/// the UI over it. Resources (models, chunk meshes, sprites, glyph atlases) are made on first use and kept.
/// Needs a current GL 3.3 core context for its life.
class SceneRenderer {
public:
    /// Compiles the shaders and loads the font (text is skipped, with a warning, if none is found).
    static RenderResult<std::unique_ptr<SceneRenderer>> Create();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void SetQuality(const RenderQuality& quality) { quality_ = quality; }
    const RenderQuality& Quality() const { return quality_; }

    /// Draws the world into the bound framebuffer, a viewport of width x height pixels.
    void Render(World& world, int width, int height);
    /// A plain dark screen with a centred message, for the frame shown while a scene loads.
    void RenderNotice(std::string_view message, int width, int height);

    const SceneFrameStats& Stats() const { return stats_; }
    /// Where the last frame was seen from.
    const Camera& LastCamera() const { return camera_; }

private:
    SceneRenderer(std::unique_ptr<Renderer3D> scene, std::unique_ptr<UiRenderer> ui,
                  std::unique_ptr<Font> font);
    void FindCamera(World& world);

    std::unique_ptr<Renderer3D> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<Font> font_;
    PrimitiveMeshes primitives_;
    ModelLibrary models_;
    SpriteLibrary sprites_;
    SceneDrawBuilder builder_;
    CanvasPainter painter_;
    DrawList list_;
    RenderQuality quality_;
    Camera camera_;
    Handle<Object> cameraObject_;
    const World* warnedWorld_ = nullptr;
    SceneFrameStats stats_;
};

}  // namespace engine
