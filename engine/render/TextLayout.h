// Line breaking, alignment and glyph placement of a UTF-8 string inside a rectangle.
#pragma once

#include "engine/render/Font.h"
#include "engine/render/UiRect.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How a string is set: its size, where it sits in its rect and whether long lines wrap.
struct TextStyle {
    /// Em height in pixels; the atlas rounds it to a whole pixel.
    float pixelSize = 24.0f;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    /// Break lines at spaces so that they fit the rect's width (a single longer word still overflows).
    bool wrap = false;
    /// Multiplies the font's line height.
    float lineSpacing = 1.0f;
};

/// A glyph and the top-left and bottom-right corners of its quad on screen, in pixels.
struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

/// Lays text out; keeps its buffers between calls so laying out every frame does not allocate.
/// Explicit line breaks ('\n') are honoured; pens start on whole pixels so glyphs stay crisp.
class TextLayout {
public:
    /// Places `text` inside `rect` with the font's atlas for style.pixelSize. Results stay valid until
    /// the next call and while the font lives.
    void Arrange(Font& font, std::string_view text, const UiRect& rect, const TextStyle& style);

    /// Visible glyphs (spaces and line breaks take no quad).
    std::span<const PlacedGlyph> Glyphs() const { return glyphs_; }
    /// The block the lines occupy after alignment: widest line by number of lines x line height.
    const UiRect& Bounds() const { return bounds_; }
    /// The atlas the glyphs come from; null before the first Arrange.
    const FontAtlas* Atlas() const { return atlas_; }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    const FontAtlas* atlas_ = nullptr;
    std::vector<Line> lines_;
    std::vector<PlacedGlyph> glyphs_;
    UiRect bounds_;
};

/// Size of the block `text` occupies at `style`; with style.wrap, lines are wrapped to `maxWidth`.
glm::vec2 MeasureText(Font& font, std::string_view text, const TextStyle& style,
                      float maxWidth = std::numeric_limits<float>::infinity());

}  // namespace engine
