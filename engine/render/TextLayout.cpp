// Greedy word wrapping and aligned glyph placement.
#include "engine/render/TextLayout.h"

#include "engine/render/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Calls onLine(begin, end, width) for each line of `text`, byte offsets into it. Lines end at '\n'
// and, when wrapping, at the last run of spaces before the line would exceed maxWidth; the spaces at
// such a break belong to neither line.
template <typename OnLine>
void ForEachLine(const FontAtlas& atlas, std::string_view text, bool wrap, float maxWidth, OnLine onLine) {
    // Empty text has no lines at all, whereas a lone '\n' gives two empty ones.
    if (text.empty()) return;
    // `width` is the running width since lineBegin. The break pair records where the line would
    // end if wrapped, before the spaces, and the resume pair where the next line would start,
    // after them.
    std::size_t lineBegin = 0;
    float width = 0.0f;
    bool haveBreak = false;
    std::size_t breakEnd = 0;
    float breakWidth = 0.0f;
    std::size_t resumeAt = 0;
    float resumeWidth = 0.0f;
    bool previousWasSpace = false;
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::size_t at = offset;
        // NextCodePoint moves `offset` past the character, so `at` keeps its first byte.
        const char32_t code = NextCodePoint(text, offset);
        if (code == U'\n') {
            onLine(lineBegin, at, width);
            lineBegin = offset;
            width = 0.0f;
            // Forgetting the break stops a later wrap from cutting at a space on the line just
            // finished.
            haveBreak = previousWasSpace = false;
            continue;
        }
        const float advance = atlas.Find(code).advance;
        if (code == U' ') {
            // Only the first space of a run fixes the line's end, while each further one pushes
            // the resume point on.
            if (!previousWasSpace) {
                breakEnd = at;
                breakWidth = width;
            }
            width += advance;
            resumeAt = offset;
            resumeWidth = width;
            haveBreak = true;
            previousWasSpace = true;
            continue;
        }
        previousWasSpace = false;
        // With advances of 10 and a maxWidth of 50, "ab cdef" overflows at 'e': "ab" is reported
        // with width 20, and the new line starts with 50 - 30 = 20 for the "cd" already passed.
        // Without a break the word simply runs over.
        if (wrap && haveBreak && width + advance > maxWidth) {
            onLine(lineBegin, breakEnd, breakWidth);
            lineBegin = resumeAt;
            width -= resumeWidth;
            haveBreak = false;
        }
        width += advance;
    }
    // The last line has no terminator to report it. After a final '\n' this is an empty line,
    // which still counts towards the height.
    onLine(lineBegin, text.size(), width);
}

}  // namespace

// Works in two passes, because vertical alignment needs the number of lines before any glyph can
// be placed.
void TextLayout::Arrange(Font& font, std::string_view text, const UiRect& rect, const TextStyle& style) {
    const FontAtlas& atlas = font.Atlas(style.pixelSize);
    atlas_ = &atlas;
    lines_.clear();
    glyphs_.clear();
    ForEachLine(atlas, text, style.wrap, rect.size.x, [&](std::size_t begin, std::size_t end, float width) {
        lines_.push_back({begin, end, width});
    });

    const float lineStep = atlas.LineHeight() * style.lineSpacing;
    float blockWidth = 0.0f;
    for (const Line& line : lines_) blockWidth = std::max(blockWidth, line.width);
    const float blockHeight = lineStep * static_cast<float>(lines_.size());
    float top = rect.position.y;
    // If the block is taller than the rect the difference is negative, so middle-aligned text
    // sticks out equally above and below, and bottom-aligned text only above.
    if (style.verticalAlign == TextVerticalAlign::Middle) top += (rect.size.y - blockHeight) * 0.5f;
    if (style.verticalAlign == TextVerticalAlign::Bottom) top += rect.size.y - blockHeight;

    const auto alignedX = [&](float width) {
        switch (style.align) {
            case TextAlign::Left:
                return rect.position.x;
            case TextAlign::Centre:
                return rect.position.x + (rect.size.x - width) * 0.5f;
            case TextAlign::Right:
                return rect.position.x + rect.size.x - width;
        }
        return rect.position.x;
    };
    bounds_ = {{alignedX(blockWidth), top}, {blockWidth, blockHeight}};

    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        // The pen sits on the baseline. Each line is rounded from its exact position, so errors do
        // not add up: top 10, ascent 18 and a step of 28.8 put the third line at 85.6, drawn at
        // 86.
        glm::vec2 pen(std::round(alignedX(line.width)),
                      std::round(top + atlas.Ascent() + lineStep * static_cast<float>(i)));
        std::size_t offset = line.begin;
        while (offset < line.end) {
            const Glyph& glyph = atlas.Find(NextCodePoint(text, offset));
            // Glyphs without an area, such as spaces, get no quad but still move the pen.
            if (glyph.offsetMax.x > glyph.offsetMin.x && glyph.offsetMax.y > glyph.offsetMin.y) {
                glyphs_.push_back({&glyph, pen + glyph.offsetMin, pen + glyph.offsetMax});
            }
            pen.x += glyph.advance;
        }
    }
}

// Shares the line breaker with Arrange, so both agree when maxWidth equals the rect's width. At
// the default, infinity, only '\n' ends a line.
glm::vec2 MeasureText(Font& font, std::string_view text, const TextStyle& style, float maxWidth) {
    const FontAtlas& atlas = font.Atlas(style.pixelSize);
    float width = 0.0f;
    int lines = 0;
    ForEachLine(atlas, text, style.wrap, maxWidth, [&](std::size_t, std::size_t, float lineWidth) {
        width = std::max(width, lineWidth);
        ++lines;
    });
    return {width, atlas.LineHeight() * style.lineSpacing * static_cast<float>(lines)};
}

}  // namespace engine
