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

// Latin with Latin-1 and Extended-A, Cyrillic, general punctuation (’ “ ” – — …), euro, trade mark,
// arrows, and the replacement character's stand-in '?'.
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

constexpr int kMaxAtlasSide = 4096;
constexpr int kGlyphPadding = 1;

}  // namespace

struct Font::Data {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

const Glyph& FontAtlas::Find(char32_t codePoint) const {
    const auto found = glyphs_.find(codePoint);
    return found == glyphs_.end() ? fallback_ : found->second;
}

const Texture& FontAtlas::GetTexture() const {
    if (texture_.IsEmpty()) texture_ = Texture(bitmap_, TextureFilter::Linear);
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

    std::vector<stbtt_packedchar> packed;
    std::vector<stbtt_pack_range> ranges;
    for (const CodeRange& range : kBakedRanges) packed.resize(packed.size() + (range.last - range.first + 1));
    std::size_t next = 0;
    for (const CodeRange& range : kBakedRanges) {
        stbtt_pack_range r{};
        r.font_size = STBTT_POINT_SIZE(static_cast<float>(size));
        r.first_unicode_codepoint_in_range = static_cast<int>(range.first);
        r.num_chars = static_cast<int>(range.last - range.first + 1);
        r.chardata_for_range = packed.data() + next;
        next += static_cast<std::size_t>(r.num_chars);
        ranges.push_back(r);
    }

    // Start from an estimate of the glyphs' area and grow until everything fits.
    const double cell = size + 2.0 * kGlyphPadding;
    const double area = static_cast<double>(packed.size()) * cell * cell * 0.6;
    int width = 64;
    while (static_cast<double>(width) * width < area && width < kMaxAtlasSide) width *= 2;
    int height = width;
    std::vector<unsigned char> coverage;
    for (;;) {
        coverage.assign(static_cast<std::size_t>(width) * height, 0);
        stbtt_pack_context context{};
        stbtt_PackBegin(&context, coverage.data(), width, height, 0, kGlyphPadding, nullptr);
        const int fitted = stbtt_PackFontRanges(&context, data_->bytes.data(), 0, ranges.data(),
                                                static_cast<int>(ranges.size()));
        stbtt_PackEnd(&context);
        if (fitted || height >= kMaxAtlasSide) break;
        if (height < width) {
            height *= 2;
        } else {
            width *= 2;
        }
    }

    auto atlas = std::make_unique<FontAtlas>();
    atlas->pixelSize_ = size;
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&data_->info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForMappingEmToPixels(&data_->info, static_cast<float>(size));
    atlas->ascent_ = static_cast<float>(ascent) * scale;
    atlas->lineHeight_ = static_cast<float>(ascent - descent + lineGap) * scale;

    const glm::vec2 texel(1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
    next = 0;
    for (const CodeRange& range : kBakedRanges) {
        for (char32_t code = range.first; code <= range.last; ++code) {
            const stbtt_packedchar& p = packed[next++];
            // Code points the font lacks come back as its "missing" glyph; leave them to the fallback.
            if (code != U' ' && stbtt_FindGlyphIndex(&data_->info, static_cast<int>(code)) == 0) continue;
            Glyph glyph;
            glyph.offsetMin = {p.xoff, p.yoff};
            glyph.offsetMax = {p.xoff2, p.yoff2};
            glyph.uvMin = glm::vec2(p.x0, p.y0) * texel;
            glyph.uvMax = glm::vec2(p.x1, p.y1) * texel;
            glyph.advance = p.xadvance;
            atlas->glyphs_.emplace(code, glyph);
        }
    }
    atlas->fallback_ = atlas->Find(U'?');

    atlas->bitmap_ = Image::Filled(width, height, {255, 255, 255, 0});
    for (std::size_t i = 0; i < coverage.size(); ++i) atlas->bitmap_.pixels[i * 4 + 3] = coverage[i];
    slot = std::move(atlas);
    return *slot;
}

}  // namespace engine
