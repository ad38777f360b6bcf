// Batched 2D drawing for the UI: coloured and textured quads, filled and sliced images, and text.
#pragma once

#include "engine/render/FillGeometry.h"
#include "engine/render/Font.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderResult.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/render/UiRect.h"

#include <glm/glm.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// One rectangle to draw: a solid colour or a tinted texture, optionally turned about a pivot.
struct UiQuad {
    UiRect rect;
    /// Multiplies the texture (or is the colour when there is none); straight alpha.
    glm::vec4 colour{1.0f};
    /// Null draws a solid colour.
    const Texture* texture = nullptr;
    /// The texture area shown, as (u0, v0, u1, v1) with v = 0 at the image's top.
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    /// Degrees, counter-clockwise on screen.
    float rotation = 0.0f;
    /// The point the rotation turns about, normalised in the rect ((0,0) top-left).
    glm::vec2 pivot{0.5f};
};

/// What the last UI frame cost.
struct UiFrameStats {
    int drawCalls = 0;
    std::size_t triangles = 0;
};

/// Collects a frame's UI between Begin and End and draws it in submission order, one draw call per
/// run of consecutive items that share a texture (solid colours share a white one). Coordinates are
/// pixels from the top-left corner. Draws over whatever is in the bound framebuffer, blended, with no
/// depth test. Needs a current GL 3.3 core context for its whole life.
class UiRenderer {
public:
    /// Compiles the shader; fails with the shader log if the driver rejects it.
    static RenderResult<std::unique_ptr<UiRenderer>> Create();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// Starts a frame on a width x height pixel viewport, dropping anything not yet drawn.
    void Begin(int width, int height);
    void DrawQuad(const UiQuad& quad);
    /// A filled image: only the part that `fill` shows, with texture coordinates cropped to match.
    void DrawFilled(const UiQuad& quad, const FillSettings& fill);
    /// A nine-slice image: the corners keep their size, the edges stretch one way, the middle both.
    /// `border` is (left, top, right, bottom) in texels of the quad's texture, drawn at `borderScale`
    /// pixels per texel and shrunk when the rect is too small for both sides.
    void DrawSliced(const UiQuad& quad, const glm::vec4& border, float borderScale = 1.0f);
    /// Text in `rect` with the given style; a null font (none installed) draws nothing.
    void DrawText(Font* font, std::string_view text, const UiRect& rect, const TextStyle& style,
                  const glm::vec4& colour);
    /// Draws everything collected since Begin.
    void End();

    const UiFrameStats& Stats() const { return stats_; }

private:
    struct UiVertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 colour;
    };
    struct Batch {
        GLuint texture;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };
    /// A quad resolved once: its unit square maps to origin + x * axisX + y * axisY on screen (rotation
    /// included) and to uvOrigin + (x, y) * uvSize in the texture.
    struct Placement {
        glm::vec2 origin;
        glm::vec2 axisX;
        glm::vec2 axisY;
        glm::vec2 uvOrigin;
        glm::vec2 uvSize;
        glm::vec4 colour;
    };

    explicit UiRenderer(ShaderProgram shader);
    /// Resolves the quad and makes its texture current, starting a new batch if it changes.
    Placement Place(const UiQuad& quad);
    void UseTexture(GLuint texture);
    /// Triangles given as unit-square points, with matching unit points in the uv area.
    void EmitTriangles(const Placement& place, std::span<const glm::vec2> points,
                       std::span<const glm::vec2> uvs);
    /// The unit-square cell [min, max] showing the uv-area cell [uvMin, uvMax].
    void EmitCell(const Placement& place, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax);
    /// An unrotated screen rectangle with its own texture coordinates (glyphs).
    void EmitScreenRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                        const glm::vec4& colour);
    /// Four corners in order around the quad, as two triangles.
    void PushQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                  const glm::vec4& colour);

    ShaderProgram shader_;
    Texture white_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::size_t vertexCapacity_ = 0;
    std::size_t indexCapacity_ = 0;
    glm::vec2 screen_{1.0f};
    // Reused every frame so that drawing the UI does not allocate once the sizes have settled.
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<glm::vec2> fillPoints_;
    TextLayout layout_;
    UiFrameStats stats_;
};

}  // namespace engine
