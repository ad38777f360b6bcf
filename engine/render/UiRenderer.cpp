// UI batching: vertices collected in submission order, one draw call per texture run.
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Turns quads, fills, nine-slices and text into one shared vertex list and index list, which End
// uploads and draws together. Begin empties the lists; a draw method first makes its texture the
// last batch, then appends geometry to that batch. End walks the batches in order, so later items
// cover earlier ones. Place resolves a UiQuad into an origin and two axes, which lets the emit
// helpers work in unit-square coordinates whether or not the quad is rotated.
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;

uniform vec2 screenSize;

out vec2 textureCoordinate;
out vec4 tint;

void main() {
    textureCoordinate = uv;
    tint = colour;
    gl_Position = vec4(position.x / screenSize.x * 2.0 - 1.0, 1.0 - position.y / screenSize.y * 2.0, 0.0, 1.0);
}
)";

// Multiplying by the tint lets solid colours share this shader: a white texel leaves the tint
// unchanged.
const char* const kUiFragment = R"(#version 330 core
in vec2 textureCoordinate;
in vec4 tint;

uniform sampler2D image;

out vec4 fragColour;

void main() {
    fragColour = texture(image, textureCoordinate) * tint;
}
)";

// With a buffer bound, GL reads the pointer arguments of glVertexAttribPointer and glDrawElements
// as byte offsets into that buffer.
const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Turns a vector counter-clockwise on a screen whose y axis points down.
glm::vec2 Rotate(const glm::vec2& v, float cosine, float sine) {
    // A quarter turn (cosine 0, sine 1) takes (1, 0) to (0, -1), so right becomes up.
    return {v.x * cosine + v.y * sine, -v.x * sine + v.y * cosine};
}

}  // namespace

RenderResult<std::unique_ptr<UiRenderer>> UiRenderer::Create() {
    using Result = RenderResult<std::unique_ptr<UiRenderer>>;
    auto shader = ShaderProgram::Create("UI shader", kUiVertex, kUiFragment);
    if (!shader) return Result::Fail(shader.Error());
    // The constructor is private, so std::make_unique could not call it.
    return Result::Ok(std::unique_ptr<UiRenderer>(new UiRenderer(std::move(shader).Value())));
}

UiRenderer::UiRenderer(ShaderProgram shader)
    : shader_(std::move(shader)), white_(Image::Filled(1, 1, {255, 255, 255, 255}), TextureFilter::Nearest) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // Bound first so that it records the index buffer binding and the attribute setup below; End
    // gets both back by binding the vertex array alone.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          ByteOffset(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), ByteOffset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), ByteOffset(offsetof(UiVertex, colour)));
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void UiRenderer::Begin(int width, int height) {
    // Kept at 1 or more because the vertex shader divides by the screen size.
    screen_ = glm::vec2(std::max(width, 1), std::max(height, 1));
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void UiRenderer::DrawQuad(const UiQuad& quad) {
    // Place must run before anything is emitted, since it ensures that the last batch has this
    // quad's texture.
    const Placement place = Place(quad);
    EmitCell(place, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f});
}

void UiRenderer::DrawFilled(const UiQuad& quad, const FillSettings& fill) {
    BuildFillTriangles(fill, fillPoints_);
    // Returns before Place, so a fill that shows nothing starts no batch and cannot split a run.
    if (fillPoints_.empty()) return;
    const Placement place = Place(quad);
    // The same points serve as positions and texture points, so a partial fill crops the picture
    // instead of squeezing it.
    EmitTriangles(place, fillPoints_, fillPoints_);
}

void UiRenderer::DrawSliced(const UiQuad& quad, const glm::vec4& border, float borderScale) {
    const Texture* texture = quad.texture ? quad.texture : &white_;
    // A negative size mirrors the quad, but the border fractions need its plain extent.
    const glm::vec2 size = glm::abs(quad.rect.size);
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // Screen borders as fractions of the rect, shrunk together when two sides would overlap.
    glm::vec4 screen = border * borderScale / glm::vec4(size.x, size.y, size.x, size.y);
    // With 20 pixel borders on both sides of a 30 pixel wide rect the sum is 1.33, so fitX is 0.75
    // and each border shrinks from 0.67 to 0.5 of the width.
    const float fitX = screen.x + screen.z > 1.0f ? 1.0f / (screen.x + screen.z) : 1.0f;
    const float fitY = screen.y + screen.w > 1.0f ? 1.0f / (screen.y + screen.w) : 1.0f;
    screen *= glm::vec4(fitX, fitY, fitX, fitY);
    // The texels covered by the quad's uv area, not the whole texture, so borders also fit a quad
    // that shows only part of an image.
    const glm::vec2 uvArea = glm::abs(glm::vec2(quad.uv.z - quad.uv.x, quad.uv.w - quad.uv.y)) *
                             glm::vec2(texture->Width(), texture->Height());
    // The lower limit avoids dividing by zero when the uv area is empty.
    const glm::vec4 uvBorder = border / glm::max(glm::vec4(uvArea, uvArea), glm::vec4(1e-6f));
    // Cut positions along each axis, on screen and in the uv area. A border of 10 at scale 2 on a
    // 100 pixel wide rect cuts at 0, 0.2, 0.8 and 1; in a 40 texel wide image it cuts at 0, 0.25,
    // 0.75 and 1.
    const std::array<float, 4> xs{0.0f, screen.x, 1.0f - screen.z, 1.0f};
    const std::array<float, 4> ys{0.0f, screen.y, 1.0f - screen.w, 1.0f};
    const std::array<float, 4> us{0.0f, uvBorder.x, 1.0f - uvBorder.z, 1.0f};
    const std::array<float, 4> vs{0.0f, uvBorder.y, 1.0f - uvBorder.w, 1.0f};

    const Placement place = Place(quad);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t col = 0; col < 3; ++col) {
            // A zero border, or borders that meet in the middle, leave cells without area.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            EmitCell(place, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                     {us[col + 1], vs[row + 1]});
        }
    }
}

void UiRenderer::DrawText(Font* font, std::string_view text, const UiRect& rect, const TextStyle& style,
                          const glm::vec4& colour) {
    if (!font || text.empty()) return;
    layout_.Arrange(*font, text, rect, style);
    if (layout_.Glyphs().empty()) return;
    // One call covers the whole text because the glyphs come from the layout's single atlas.
    UseTexture(layout_.Atlas()->GetTexture().Id());
    for (const PlacedGlyph& placed : layout_.Glyphs()) {
        EmitScreenRect(placed.min, placed.max, placed.glyph->uvMin, placed.glyph->uvMax, colour);
    }
}

void UiRenderer::End() {
    // Reset before the early return, so an empty frame reports zero cost.
    stats_ = UiFrameStats{};
    if (batches_.empty()) return;

    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    vertexCapacity_ = std::max(vertexCapacity_, vertices_.size());
    // Passing null asks for fresh storage, so the driver need not wait for draws still reading the
    // previous contents. The capacity never shrinks, which keeps the requested size steady between
    // frames.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_ * sizeof(UiVertex)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)),
                    vertices_.data());
    indexCapacity_ = std::max(indexCapacity_, indices_.size());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity_ * sizeof(std::uint32_t)),
                 nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0,
                    static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data());

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Straight alpha for colour; destination alpha accumulates coverage, as a screenshot expects.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, static_cast<GLsizei>(screen_.x), static_cast<GLsizei>(screen_.y));
    shader_.Use();
    // On an 800 x 600 screen the vertex shader maps pixel (0, 0) to (-1, 1) and (800, 600) to (1,
    // -1).
    shader_.SetVec2("screenSize", screen_);
    shader_.SetInt("image", 0);
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& batch : batches_) {
        // UseTexture opens a batch with no indices, so one can still be empty here.
        if (batch.indexCount == 0) continue;
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       ByteOffset(batch.firstIndex * sizeof(std::uint32_t)));
        ++stats_.drawCalls;
        stats_.triangles += batch.indexCount / 3;
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

UiRenderer::Placement UiRenderer::Place(const UiQuad& quad) {
    UseTexture(quad.texture ? quad.texture->Id() : white_.Id());
    Placement place;
    place.colour = quad.colour;
    place.uvOrigin = {quad.uv.x, quad.uv.y};
    place.uvSize = {quad.uv.z - quad.uv.x, quad.uv.w - quad.uv.y};
    place.origin = quad.rect.position;
    place.axisX = {quad.rect.size.x, 0.0f};
    place.axisY = {0.0f, quad.rect.size.y};
    if (quad.rotation != 0.0f) {
        const float radians = glm::radians(quad.rotation);
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        const glm::vec2 pivot = quad.rect.At(quad.pivot);
        // Turning a 100 x 50 rect at (0, 0) by 90 degrees about its centre (50, 25) moves the
        // origin to (25, 75), axisX to (0, -100) and axisY to (50, 0).
        place.origin = pivot + Rotate(quad.rect.position - pivot, cosine, sine);
        place.axisX = Rotate(place.axisX, cosine, sine);
        place.axisY = Rotate(place.axisY, cosine, sine);
    }
    return place;
}

void UiRenderer::UseTexture(GLuint texture) {
    // Only the last batch is compared, so textures A, B, A make three batches; joining the two A
    // runs would change what covers what.
    if (!batches_.empty() && batches_.back().texture == texture) return;
    batches_.push_back({texture, static_cast<std::uint32_t>(indices_.size()), 0});
}

void UiRenderer::EmitTriangles(const Placement& place, std::span<const glm::vec2> points,
                               std::span<const glm::vec2> uvs) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2& p = points[i];
        vertices_.push_back({place.origin + p.x * place.axisX + p.y * place.axisY,
                             place.uvOrigin + uvs[i] * place.uvSize, place.colour});
        // Three points make a triangle and no vertices are shared, so the indices simply count up.
        indices_.push_back(first + static_cast<std::uint32_t>(i));
    }
    batches_.back().indexCount += static_cast<std::uint32_t>(points.size());
}

void UiRenderer::EmitCell(const Placement& place, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                          glm::vec2 uvMax) {
    const auto screen = [&](float x, float y) { return place.origin + x * place.axisX + y * place.axisY; };
    const auto uv = [&](float u, float v) { return place.uvOrigin + glm::vec2(u, v) * place.uvSize; };
    // Positions and texture coordinates must list the corners in the same order, going around from
    // min.
    PushQuad({screen(min.x, min.y), screen(max.x, min.y), screen(max.x, max.y), screen(min.x, max.y)},
             {uv(uvMin.x, uvMin.y), uv(uvMax.x, uvMin.y), uv(uvMax.x, uvMax.y), uv(uvMin.x, uvMax.y)},
             place.colour);
}

void UiRenderer::EmitScreenRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                                const glm::vec4& colour) {
    PushQuad({min, glm::vec2(max.x, min.y), max, glm::vec2(min.x, max.y)},
             {uvMin, glm::vec2(uvMax.x, uvMin.y), uvMax, glm::vec2(uvMin.x, uvMax.y)}, colour);
}

void UiRenderer::PushQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                          const glm::vec4& colour) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i], colour});
    // With 8 vertices already stored, first is 8 and the triangles are 8, 9, 10 and 8, 10, 11.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    // Needs an earlier UseTexture in this frame, as back() on an empty list is undefined.
    batches_.back().indexCount += 6;
}

}  // namespace engine
