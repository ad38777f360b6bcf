// TrueType fonts rasterised by stb_truetype into one glyph atlas per pixel size, baked on first use.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/RenderResult.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

/// Where one glyph sits in its atlas and how it is placed relative to the pen.
struct Glyph {
    /// Corners of the glyph's quad relative to the pen on the baseline, in pixels, y down.
    glm::vec2 offsetMin{0.0f};
    glm::vec2 offsetMax{0.0f};
    /// Texture coordinates of those corners (v = 0 at the atlas's top).
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    /// How far the pen moves on, in pixels.
    float advance = 0.0f;
};

/// The glyphs of one font at one pixel size: Latin (with Latin-1 and Extended-A), Cyrillic, general
/// punctuation (dashes, curly quotes such as U+2019, ellipsis) and a few symbols. Characters outside
/// these ranges draw as '?'. The bitmap is white with coverage in alpha, so any colour tints it.
/// Every glyph's place in the bitmap is fixed when the atlas is made, but only ASCII is drawn then;
/// each other range is drawn the first time one of its characters is looked up, which keeps the
/// start of the game from rasterising hundreds of glyphs per text size that the menu never shows.
class FontAtlas {
public:
    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    int PixelSize() const { return pixelSize_; }
    /// Distance from the baseline up to the top of the tallest letters, pixels.
    float Ascent() const { return ascent_; }
    /// Distance from one baseline to the next, pixels.
    float LineHeight() const { return lineHeight_; }
    /// The glyph of a code point, or the fallback for one the atlas lacks. References stay valid
    /// while the atlas lives.
    const Glyph& Find(char32_t codePoint) const;
    /// The glyphs drawn so far.
    const Image& Bitmap() const { return bitmap_; }
    /// The bitmap as a GL texture, uploaded the first time it is asked for and again after new glyphs
    /// were drawn (needs a GL context then).
    const Texture& GetTexture() const;

private:
    friend class Font;
    struct Ranges;

    /// Draws the glyphs of one range into the bitmap and records them.
    void DrawRange(std::size_t range) const;

    int pixelSize_ = 0;
    float ascent_ = 0.0f;
    float lineHeight_ = 0.0f;
    // What Find and GetTexture fill in on first use: the atlas is const to its readers.
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph fallback_;
    mutable Image bitmap_;
    mutable Texture texture_;
    mutable bool textureStale_ = false;
    std::unique_ptr<Ranges> ranges_;
};

/// A TrueType font file in memory and its atlases. Not thread-safe.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Reads a .ttf file; fails when it cannot be read or is not a font stb_truetype understands.
    static RenderResult<std::unique_ptr<Font>> Load(const std::string& path);
    /// Path of DejaVu Sans in the usual system font folders, or empty when it is not installed.
    static std::string FindDefaultPath();
    /// Loads DejaVu Sans; warns and returns nullptr when no usable copy is found, in which case text
    /// simply is not drawn.
    static std::unique_ptr<Font> LoadDefault();

    /// The atlas for a pixel size (the em height in pixels, as font sizes usually are), rounded to
    /// a whole pixel and kept between 4 and 128; baked the first time that size is asked for.
    const FontAtlas& Atlas(float pixelSize);

private:
    struct Data;
    explicit Font(std::unique_ptr<Data> data);

    std::unique_ptr<Data> data_;
    std::map<int, std::unique_ptr<FontAtlas>> atlases_;
};

}  // namespace engine
