// TextLayout and MeasureText: widths, wrapping, alignment and the glyph coverage of the atlas.
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// Checks text measuring, line breaking and placement with a real font. The fixture loads the
// default font and sets a 20 pixel style, and the atlas for that size supplies the glyphs.
// Expected widths are built from the atlas's own advances or from other measurements, so no font
// metrics are written into the tests. An atlas can gain glyphs during a lookup, even through a
// const reference, so the order of lookups matters where bitmaps or texture coordinates are
// compared.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = Font::LoadDefault();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null font.
        ASSERT_TRUE(font) << "DejaVu Sans is needed for this test (fonts-dejavu-core)";
        style.pixelSize = 20.0f;
    }

    // Reads the current pixel size from style, so the advance matches what MeasureText is given.
    float Advance(char32_t code) { return font->Atlas(style.pixelSize).Find(code).advance; }

    std::unique_ptr<Font> font;
    TextStyle style;
};

TEST_F(TextLayoutTest, MeasuresTheSumOfAdvancesAndOneLineHeightPerLine) {
    const float lineHeight = font->Atlas(style.pixelSize).LineHeight();
    EXPECT_FLOAT_EQ(MeasureText(*font, "Hoot", style).x, Advance('H') + 2 * Advance('o') + Advance('t'));
    EXPECT_FLOAT_EQ(MeasureText(*font, "Hoot", style).y, lineHeight);
    // The width is that of the widest line, here the second one.
    EXPECT_FLOAT_EQ(MeasureText(*font, "a\nbb\n", style).x, 2 * Advance('b'));
    // The trailing line break opens an empty third line, which still counts towards the height.
    EXPECT_FLOAT_EQ(MeasureText(*font, "a\nbb\n", style).y, 3 * lineHeight);
    // Empty text has no line, so its height is 0 and not one line height.
    EXPECT_EQ(MeasureText(*font, "", style), glm::vec2(0.0f));
}

TEST_F(TextLayoutTest, AtlasHasCurlyQuotesAndFallsBackForUnknownCharacters) {
    const FontAtlas& atlas = font->Atlas(style.pixelSize);
    const Glyph& quote = atlas.Find(0x2019);
    const Glyph& question = atlas.Find(U'?');
    // Find returns a reference to a stored glyph. U+4E00 stands for a character without a glyph,
    // so a different address shows that the quote did not get the fallback.
    EXPECT_NE(&quote, &atlas.Find(0x4E00)) << "U+2019 must have its own glyph";
    EXPECT_GT(quote.offsetMax.y - quote.offsetMin.y, 0.0f);
    EXPECT_EQ(atlas.Find(0x4E00).advance, question.advance);
    EXPECT_EQ(atlas.PixelSize(), 20);
    // 19.6 rounds to 20, so both requests must return the same object.
    EXPECT_EQ(&font->Atlas(19.6f), &atlas) << "sizes round to the same atlas, baked once";
}

// Cyrillic is drawn when its first letter is looked up: the letter gets ink where its quad samples,
// and the glyphs handed out before (whose quads may already be queued) keep their place.
TEST_F(TextLayoutTest, ARangeDrawnOnFirstUseKeepsEarlierGlyphsInPlace) {
    const FontAtlas& atlas = font->Atlas(style.pixelSize);
    const Glyph& letterA = atlas.Find(U'A');
    // A copy, because the reference would show changed coordinates on both sides of the
    // comparison.
    const Glyph before = letterA;
    const Glyph& zhe = atlas.Find(0x416);
    // The same address shows that adding glyphs did not move the stored ones, so references handed
    // out earlier stay valid.
    EXPECT_EQ(&atlas.Find(U'A'), &letterA);
    EXPECT_EQ(letterA.uvMin, before.uvMin);
    EXPECT_EQ(letterA.uvMax, before.uvMax);
    // Fetched after the lookup that draws the letter, so that its size and pixels include the new
    // glyph.
    const Image& bitmap = atlas.Bitmap();
    const auto inkIn = [&](const Glyph& glyph) {
        int ink = 0;
        // Texture coordinates run from 0 to 1, so multiplying by the bitmap size gives the pixel
        // box to sum alpha over.
        const glm::ivec2 from(glyph.uvMin * glm::vec2(bitmap.width, bitmap.height));
        const glm::ivec2 to(glyph.uvMax * glm::vec2(bitmap.width, bitmap.height));
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) ink += bitmap.At(x, y).a;
        }
        return ink;
    };
    EXPECT_GT(inkIn(zhe), 0) << "U+0416 was not drawn";
    EXPECT_GT(inkIn(letterA), 0);
    // Two boxes are apart if they are separated along at least one axis. Touching edges are
    // allowed.
    EXPECT_TRUE(zhe.uvMin.x >= before.uvMax.x || zhe.uvMax.x <= before.uvMin.x ||
                zhe.uvMin.y >= before.uvMax.y || zhe.uvMax.y <= before.uvMin.y)
        << "the new glyph overlaps an earlier one";
}

TEST_F(TextLayoutTest, WrapBreaksAtSpacesToFitTheWidth) {
    style.wrap = true;
    const float wordWidth = MeasureText(*font, "owls", style).x;
    const float twoWords = MeasureText(*font, "owls owls", style).x;
    // Room for two words but not three: five words make lines of two, two and one, and the spaces at
    // the breaks count on neither line.
    const glm::vec2 size = MeasureText(*font, "owls owls owls owls owls", style, twoWords + 1.0f);
    // This width includes the space between the two words but not the one at the break.
    EXPECT_FLOAT_EQ(size.x, twoWords);
    EXPECT_FLOAT_EQ(size.y, 3 * font->Atlas(style.pixelSize).LineHeight());
    // A word longer than the width stays whole on its own line.
    EXPECT_FLOAT_EQ(MeasureText(*font, "owls", style, wordWidth / 2).x, wordWidth);
    style.wrap = false;
    // With wrapping off the width limit has no effect: three words stay on one line where there is
    // room for two.
    EXPECT_FLOAT_EQ(MeasureText(*font, "owls owls owls", style, twoWords).y,
                    font->Atlas(style.pixelSize).LineHeight());
}

TEST_F(TextLayoutTest, BoundsFollowTheAlignment) {
    struct Case {
        TextAlign align;
        TextVerticalAlign verticalAlign;
        glm::vec2 expectedPosition;
    };
    const UiRect rect{{10.0f, 20.0f}, {200.0f, 100.0f}};
    const glm::vec2 size = MeasureText(*font, "Moon", style);
    // The rect's centre is (10 + 200 / 2, 20 + 100 / 2) = (110, 70), and its far corner is (210,
    // 120). Half or all of the text size is taken off to find the top-left corner of the text.
    const Case cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, {10.0f, 20.0f}},
        {TextAlign::Centre, TextVerticalAlign::Middle, {110.0f - size.x / 2, 70.0f - size.y / 2}},
        {TextAlign::Right, TextVerticalAlign::Bottom, {210.0f - size.x, 120.0f - size.y}},
    };
    TextLayout layout;
    for (const Case& c : cases) {
        style.align = c.align;
        style.verticalAlign = c.verticalAlign;
        // The same layout is reused for each case, so Arrange must replace the previous glyphs.
        // The count of 4 below would otherwise grow.
        layout.Arrange(*font, "Moon", rect, style);
        EXPECT_NEAR(layout.Bounds().position.x, c.expectedPosition.x, 1e-3f);
        EXPECT_NEAR(layout.Bounds().position.y, c.expectedPosition.y, 1e-3f);
        EXPECT_EQ(layout.Bounds().size, size);
        ASSERT_EQ(layout.Glyphs().size(), 4u);
        // The bounds keep their fraction, but the pen starts on a whole pixel. The first quad is
        // therefore offset from the rounded position.
        EXPECT_EQ(layout.Glyphs()[0].min.x,
                  std::round(c.expectedPosition.x) + layout.Glyphs()[0].glyph->offsetMin.x);
    }
}

TEST_F(TextLayoutTest, SpacesAndLineBreaksTakeNoQuads) {
    TextLayout layout;
    layout.Arrange(*font, "a b\nc", {{0, 0}, {100, 100}}, style);
    // Five characters go in and three quads come out, so index 2 is the letter after the line
    // break.
    EXPECT_EQ(layout.Glyphs().size(), 3u);
    EXPECT_GT(layout.Glyphs()[2].min.y, layout.Glyphs()[0].min.y) << "c is on the second line";
}

TEST(FontTest, LoadingAMissingOrBrokenFileNamesIt) {
    const auto missing = Font::Load("/nonexistent/Owl.ttf");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("/nonexistent/Owl.ttf"), std::string::npos) << missing.Error();
    // This file exists and can be read, so the load gets as far as the font data and fails there.
    // The macro is a string literal that joins with the path after it.
    const auto broken = Font::Load(QUEN_SOURCE_DIR "/CMakeLists.txt");
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.Error().find("not a TrueType font"), std::string::npos) << broken.Error();
}

}  // namespace
}  // namespace engine
