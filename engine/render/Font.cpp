// Font loading and glyph atlas baking; the only user of stb_truetype, compiled static in here.
#include "engine/render/Font.h"

#include "engine/render/RenderLog.h"

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// ASCII first (drawn when the atlas is made), then Latin-1 and Extended-A, Cyrillic, general
// punctuation (’ “ ” – — …), euro, trade mark, arrows, and the replacement character's stand-in '?'.
constexpr std::array<CodeRange, 7> kBakedRanges{{{0x20, 0x7E},
                                                 {0xA0, 0x17F},
                                                 {0x400, 0x45F},
                                                 {0x2010, 0x2027},
                                                 {0x20AC, 0x20AC},
                                                 {0x2122, 0x2122},
                                                 {0x2190, 0x2195}}};

constexpr std::array<const char*, 5> kDefaultFontPaths{
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
};

constexpr int kMinAtlasSide = 64;
constexpr int kMaxAtlasSide = 4096;
constexpr int kGlyphPadding = 1;

/// Doubles the shorter side of a bitmap (the width when they are equal).
void Grow(int& width, int& height) {
    if (height < width) {
        height *= 2;
    } else {
        width *= 2;
    }
}

/// Places the rectangles in a width x height bitmap; false when some do not fit.
bool PackRects(std::vector<stbrp_rect>& rects, int count, int width, int height) {
    stbtt_pack_context context{};
    stbtt_PackBegin(&context, nullptr, width, height, 0, kGlyphPadding, nullptr);
    stbtt_PackFontRangesPackRects(&context, rects.data(), count);
    stbtt_PackEnd(&context);
    return std::all_of(rects.begin(), rects.end(),
                       [](const stbrp_rect& rect) { return rect.was_packed != 0; });
}

}  // namespace

struct Font::Data {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

// Every glyph's rectangle in the bitmap, packed once for all ranges, and which ranges are drawn yet.
// The pack ranges point into `packed`, which keeps its size for the atlas's life.
struct FontAtlas::Ranges {
    const stbtt_fontinfo* font = nullptr;  // the Font's, which owns the atlas
    std::vector<stbtt_packedchar> packed;
    std::vector<stbtt_pack_range> packRanges;
    std::vector<stbrp_rect> rects;  // one per code point, in the order of `packed`
    std::array<bool, kBakedRanges.size()> drawn{};
};

FontAtlas::FontAtlas() = default;

FontAtlas::~FontAtlas() = default;

const Glyph& FontAtlas::Find(char32_t codePoint) const {
    auto found = glyphs_.find(codePoint);
    if (found != glyphs_.end()) return found->second;
    const auto range = std::find_if(kBakedRanges.begin(), kBakedRanges.end(), [&](const CodeRange& r) {
        return codePoint >= r.first && codePoint <= r.last;
    });
    const auto index = static_cast<std::size_t>(range - kBakedRanges.begin());
    if (range == kBakedRanges.end() || ranges_->drawn[index]) return fallback_;
    DrawRange(index);
    found = glyphs_.find(codePoint);
    return found == glyphs_.end() ? fallback_ : found->second;
}

void FontAtlas::DrawRange(std::size_t index) const {
    Ranges& ranges = *ranges_;
    ranges.drawn[index] = true;
    stbtt_pack_range& range = ranges.packRanges[index];
    stbrp_rect* const rects = ranges.rects.data() + (range.chardata_for_range - ranges.packed.data());
    const int width = bitmap_.width;
    std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * bitmap_.height, 0);
    stbtt_pack_context context{};
    stbtt_PackBegin(&context, coverage.data(), width, bitmap_.height, 0, kGlyphPadding, nullptr);
    // Reports failure for code points the font lacks; those are left to the fallback below.
    stbtt_PackFontRangesRenderIntoRects(&context, ranges.font, &range, 1, rects);
    stbtt_PackEnd(&context);

    const glm::vec2 texel(1.0f / static_cast<float>(width), 1.0f / static_cast<float>(bitmap_.height));
    for (int i = 0; i < range.num_chars; ++i) {
        const auto code = static_cast<char32_t>(range.first_unicode_codepoint_in_range + i);
        // Code points the font lacks come back as its "missing" glyph; leave them to the fallback.
        if (code != U' ' && stbtt_FindGlyphIndex(ranges.font, static_cast<int>(code)) == 0) continue;
        const stbtt_packedchar& p = range.chardata_for_range[i];
        for (int y = p.y0; y < p.y1; ++y) {
            for (int x = p.x0; x < p.x1; ++x) {
                const auto at = static_cast<std::size_t>(y) * width + x;
                bitmap_.pixels[at * 4 + 3] = coverage[at];
            }
        }
        Glyph glyph;
        glyph.offsetMin = {p.xoff, p.yoff};
        glyph.offsetMax = {p.xoff2, p.yoff2};
        glyph.uvMin = glm::vec2(p.x0, p.y0) * texel;
        glyph.uvMax = glm::vec2(p.x1, p.y1) * texel;
        glyph.advance = p.xadvance;
        glyphs_.emplace(code, glyph);
    }
    textureStale_ = true;
}

const Texture& FontAtlas::GetTexture() const {
    if (texture_.IsEmpty()) {
        texture_ = Texture(bitmap_, TextureFilter::Linear);
    } else if (textureStale_) {
        texture_.Update(bitmap_);
    }
    textureStale_ = false;
    return texture_;
}

Font::Font(std::unique_ptr<Data> data) : data_(std::move(data)) {}

Font::~Font() = default;

RenderResult<std::unique_ptr<Font>> Font::Load(const std::string& path) {
    using Result = RenderResult<std::unique_ptr<Font>>;
    std::ifstream file(path, std::ios::binary);
    if (!file) return Result::Fail(path + ": cannot open font file");
    auto data = std::make_unique<Data>();
    data->bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // stb_truetype trusts its input: only installed font files come this way, never downloads.
    const bool isFont = data->bytes.size() >= 12 && stbtt_GetFontOffsetForIndex(data->bytes.data(), 0) == 0 &&
                        stbtt_InitFont(&data->info, data->bytes.data(), 0);
    if (!isFont) return Result::Fail(path + ": not a TrueType font");
    return Result::Ok(std::unique_ptr<Font>(new Font(std::move(data))));
}

std::string Font::FindDefaultPath() {
    std::error_code error;
    for (const char* path : kDefaultFontPaths) {
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return {};
}

std::unique_ptr<Font> Font::LoadDefault() {
    const std::string path = FindDefaultPath();
    if (path.empty()) {
        RenderWarning("DejaVu Sans not found (install fonts-dejavu-core); text will not be drawn");
        return nullptr;
    }
    auto font = Load(path);
    if (!font) {
        RenderWarning(font.Error() + "; text will not be drawn");
        return nullptr;
    }
    return std::move(font).Value();
}

const FontAtlas& Font::Atlas(float pixelSize) {
    const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 4, 128);
    auto& slot = atlases_[size];
    if (slot) return *slot;

    auto ranges = std::make_unique<FontAtlas::Ranges>();
    ranges->font = &data_->info;
    for (const CodeRange& range : kBakedRanges)
        ranges->packed.resize(ranges->packed.size() + (range.last - range.first + 1));
    std::size_t next = 0;
    for (const CodeRange& range : kBakedRanges) {
        stbtt_pack_range r{};
        r.font_size = STBTT_POINT_SIZE(static_cast<float>(size));
        r.first_unicode_codepoint_in_range = static_cast<int>(range.first);
        r.num_chars = static_cast<int>(range.last - range.first + 1);
        r.chardata_for_range = ranges->packed.data() + next;
        next += static_cast<std::size_t>(r.num_chars);
        ranges->packRanges.push_back(r);
    }
    ranges->rects.resize(ranges->packed.size());

    // Only the rectangles are placed here, from the glyphs' bounds (cheap to read); drawing waits for
    // each range's first use. The bitmap starts as the smallest that could hold their area and doubles
    // until they all fit: a smaller bitmap is less to clear and upload.
    stbtt_pack_context gather{};
    stbtt_PackBegin(&gather, nullptr, kMaxAtlasSide, kMaxAtlasSide, 0, kGlyphPadding, nullptr);
    const int count =
        stbtt_PackFontRangesGatherRects(&gather, &data_->info, ranges->packRanges.data(),
                                        static_cast<int>(ranges->packRanges.size()), ranges->rects.data());
    stbtt_PackEnd(&gather);
    double area = 0.0;
    for (const stbrp_rect& rect : ranges->rects) area += static_cast<double>(rect.w) * rect.h;
    int width = kMinAtlasSide;
    int height = kMinAtlasSide;
    while (static_cast<double>(width) * height < area && height < kMaxAtlasSide) Grow(width, height);
    while (!PackRects(ranges->rects, count, width, height) && height < kMaxAtlasSide) Grow(width, height);

    auto atlas = std::make_unique<FontAtlas>();
    atlas->pixelSize_ = size;
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&data_->info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForMappingEmToPixels(&data_->info, static_cast<float>(size));
    atlas->ascent_ = static_cast<float>(ascent) * scale;
    atlas->lineHeight_ = static_cast<float>(ascent - descent + lineGap) * scale;
    atlas->bitmap_ = Image::Filled(width, height, {255, 255, 255, 0});
    atlas->ranges_ = std::move(ranges);
    atlas->DrawRange(0);  // ASCII, which holds the fallback
    atlas->fallback_ = atlas->Find(U'?');
    slot = std::move(atlas);
    return *slot;
}

}  // namespace engine
