// UiRenderer: coverage of quads, filled and sliced images, text, and batching in submission order.
#include "GlTestContext.h"

#include "engine/render/SpriteGenerator.h"
#include "engine/render/UiRenderer.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine::test {
namespace {

// Draws interface shapes into a small view, reads the frame back and checks which pixels were lit.
// SetUp creates the renderer and opens a frame, a test queues its drawing, and Finish ends the
// frame and captures the image. FindInk then reduces that image to a pixel count and a bounding
// box. A test that draws several frames must clear the view and call Begin for each further one.
// Positions start at the top left, with y pointing down.
struct Ink {
    int count = 0;
    // The start values lie beyond any pixel on opposite sides, so the first lit pixel replaces
    // both. With no ink, min stays greater than max.
    glm::ivec2 min{1 << 20};
    glm::ivec2 max{-1};
};

// Pixels that differ from the black background, and their bounding box.
Ink FindInk(const Image& image, const UiRect& within = {{0, 0}, {kViewWidth, kViewHeight}}) {
    Ink ink;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const glm::u8vec4 p = image.At(x, y);
            // The channels are added as int, so the sum cannot wrap. A pixel of (8, 8, 7) adds up
            // to 23 and still counts as background.
            if (p.r + p.g + p.b < 24) continue;
            // The far edges are exclusive: a rect at 10 with width 30 takes in columns 10 to 39.
            if (x < within.position.x || y < within.position.y || x >= within.Max().x || y >= within.Max().y)
                continue;
            ++ink.count;
            ink.min = glm::min(ink.min, glm::ivec2(x, y));
            ink.max = glm::max(ink.max, glm::ivec2(x, y));
        }
    }
    return ink;
}

class UiRendererTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // A fatal assertion returns only from the function it is in, so a failure in the base
        // SetUp has to be checked for here before the renderer is created.
        if (HasFatalFailure()) return;
        auto created = UiRenderer::Create();
        ASSERT_TRUE(created) << created.Error();
        ui = std::move(created).Value();
        // The first frame is already open when a test starts, so tests can draw at once.
        ui->Begin(kViewWidth, kViewHeight);
    }

    // The queue must be ended before the capture, or the image could lack what was drawn. The
    // renderer's statistics are read after this.
    Image Finish() {
        ui->End();
        return Capture();
    }

    std::unique_ptr<UiRenderer> ui;
};

TEST_F(UiRendererTest, SolidQuadCoversExactlyItsPixels) {
    UiQuad quad;
    quad.rect = {{10.0f, 20.0f}, {30.0f, 16.0f}};
    quad.colour = {1.0f, 0.0f, 0.0f, 1.0f};
    ui->DrawQuad(quad);
    const Image image = Finish();

    const Ink ink = FindInk(image);
    EXPECT_EQ(ink.count, 30 * 16);
    EXPECT_EQ(ink.min, glm::ivec2(10, 20));
    // The largest lit pixel is inclusive: 10 + 30 - 1 = 39 and 20 + 16 - 1 = 35.
    EXPECT_EQ(ink.max, glm::ivec2(39, 35));
    EXPECT_EQ(image.At(20, 25), glm::u8vec4(255, 0, 0, 255));
}

TEST_F(UiRendererTest, RotationTurnsTheQuadAboutItsPivot) {
    UiQuad quad;
    quad.rect = {{40.0f, 55.0f}, {40.0f, 10.0f}};
    quad.rotation = 90.0f;
    ui->DrawQuad(quad);
    const Ink centred = FindInk(Finish());
    // About its centre (60, 60): now 10 wide and 40 tall.
    EXPECT_EQ(centred.min, glm::ivec2(55, 40));
    // Half of 10 and half of 40 about (60, 60) give columns 55 to 64 and rows 40 to 79.
    EXPECT_EQ(centred.max, glm::ivec2(64, 79));

    // Without clearing, the first quad would still be in the image and widen the second bounding
    // box.
    ClearFrame();
    ui->Begin(kViewWidth, kViewHeight);
    // The pivot is a fraction of the rect, so this is its top-left corner, the point (40, 55). The
    // 40 pixel side then covers rows 15 to 54, just above it.
    quad.pivot = {0.0f, 0.0f};
    ui->DrawQuad(quad);
    const Ink cornered = FindInk(Finish());
    // Counter-clockwise about the top-left corner: the long side now points up the screen.
    EXPECT_EQ(cornered.min, glm::ivec2(40, 15));
    EXPECT_EQ(cornered.max, glm::ivec2(49, 54));
}

TEST_F(UiRendererTest, FilledImageShowsItsFractionFromTheOrigin) {
    struct Case {
        const char* name;
        FillSettings fill;
        // A radial fill starts at the origin side and sweeps its share of a full turn. A quarter
        // from the top clockwise is the top right 40 x 40 square, and a half from the left
        // clockwise passes the top and gives the upper half.
        UiRect expectedRegion;
    };
    // An 80 x 80 image at (40, 20); expected regions are where all of the shown pixels must lie.
    const Case cases[] = {
        {"horizontal from left", {FillMode::Horizontal, FillOrigin::Left, 0.25f, true}, {{40, 20}, {20, 80}}},
        {"horizontal from right",
         {FillMode::Horizontal, FillOrigin::Right, 0.25f, true},
         {{100, 20}, {20, 80}}},
        {"vertical from bottom", {FillMode::Vertical, FillOrigin::Bottom, 0.5f, true}, {{40, 60}, {80, 40}}},
        {"vertical from top", {FillMode::Vertical, FillOrigin::Top, 0.5f, true}, {{40, 20}, {80, 40}}},
        {"radial from top clockwise",
         {FillMode::Radial360, FillOrigin::Top, 0.25f, true},
         {{80, 20}, {40, 40}}},
        {"radial from top anticlockwise",
         {FillMode::Radial360, FillOrigin::Top, 0.25f, false},
         {{40, 20}, {40, 40}}},
        {"radial from left clockwise",
         {FillMode::Radial360, FillOrigin::Left, 0.5f, true},
         {{40, 20}, {80, 40}}},
    };
    for (const Case& c : cases) {
        ClearFrame();
        // The first case restarts the frame that SetUp opened, in which nothing has been queued
        // yet.
        ui->Begin(kViewWidth, kViewHeight);
        UiQuad quad;
        quad.rect = {{40.0f, 20.0f}, {80.0f, 80.0f}};
        ui->DrawFilled(quad, c.fill);
        const Image image = Finish();
        const Ink all = FindInk(image);
        const Ink inside = FindInk(image, c.expectedRegion);
        // The full image has 80 * 80 = 6400 pixels, so a quarter is 1600. The tolerance of 80 is
        // one row, which leaves room for rounding along slanted cuts.
        EXPECT_NEAR(all.count, c.fill.amount * 6400.0f, 80.0f) << c.name;
        // Equal counts mean that no lit pixel lies outside the region.
        EXPECT_EQ(inside.count, all.count) << c.name << ": shown pixels outside the expected region";
    }
}

TEST_F(UiRendererTest, SlicedImageKeepsItsCornersRound) {
    auto sprite = GenerateSprite("roundedRect", 32);
    ASSERT_TRUE(sprite) << sprite.Error();
    const Texture texture(sprite.Value().image);
    UiQuad quad;
    quad.rect = {{10.0f, 10.0f}, {140.0f, 60.0f}};
    // The quad holds a pointer, so the texture has to outlive the Finish call that ends the frame.
    quad.texture = &texture;
    const float border = sprite.Value().sliceBorder;
    ui->DrawSliced(quad, glm::vec4(border), 1.0f);
    const Image image = Finish();

    // The very corner stays transparent at the sprite's own scale; edges and middle are solid.
    EXPECT_LT(image.At(10, 10).r, 24);
    // The last pixel of the rect: 10 + 140 - 1 = 149 and 10 + 60 - 1 = 69.
    EXPECT_LT(image.At(149, 69).r, 24);
    EXPECT_EQ(image.At(80, 10).r, 255);
    EXPECT_EQ(image.At(10, 40).r, 255);
    EXPECT_EQ(image.At(80, 40).r, 255);
}

TEST_F(UiRendererTest, TextDrawsInkOnlyInsideItsRect) {
    std::unique_ptr<Font> font = Font::LoadDefault();
    ASSERT_TRUE(font) << "DejaVu Sans is needed for this test (fonts-dejavu-core)";
    const UiRect rect{{8.0f, 30.0f}, {144.0f, 40.0f}};
    TextStyle style;
    style.pixelSize = 20.0f;
    style.verticalAlign = TextVerticalAlign::Middle;
    ui->DrawText(font.get(), "Owl’s nest", rect, style, glm::vec4(1.0f));
    const Image image = Finish();

    const Ink all = FindInk(image);
    // Rules out an empty frame, for which the comparison below would hold with 0 on both sides.
    EXPECT_GT(all.count, 100);
    EXPECT_EQ(FindInk(image, rect).count, all.count);
}

// The second string needs glyphs the atlas draws only then, after the first one's quads were queued
// with the uploaded texture: both must show.
TEST_F(UiRendererTest, TextNeedingNewGlyphsMidFrameDrawsAndKeepsEarlierText) {
    std::unique_ptr<Font> font = Font::LoadDefault();
    ASSERT_TRUE(font) << "DejaVu Sans is needed for this test (fonts-dejavu-core)";
    // The two rects share an edge at x = 80 but no pixel, so the ink of one string is not counted
    // for the other.
    const UiRect first{{0.0f, 20.0f}, {80.0f, 40.0f}};
    const UiRect second{{80.0f, 20.0f}, {80.0f, 40.0f}};
    TextStyle style;
    style.pixelSize = 20.0f;
    ui->DrawText(font.get(), "HOOT", first, style, glm::vec4(1.0f));
    ui->DrawText(font.get(), "ЖУК", second, style, glm::vec4(1.0f));
    const Image image = Finish();
    EXPECT_GT(FindInk(image, first).count, 50);
    EXPECT_GT(FindInk(image, second).count, 50);
}

TEST_F(UiRendererTest, TextAlignmentPlacesTheInkInTheRect) {
    std::unique_ptr<Font> font = Font::LoadDefault();
    ASSERT_TRUE(font) << "DejaVu Sans is needed for this test (fonts-dejavu-core)";
    struct Case {
        TextAlign align;
        float expectedCentreX;
    };
    const UiRect rect{{10.0f, 40.0f}, {140.0f, 30.0f}};
    TextStyle style;
    style.pixelSize = 16.0f;
    const float width = MeasureText(*font, "HOOT", style).x;
    // Expected centres follow from the rect, which runs from 10 to 150: half the text width in
    // from either end, or the middle at 10 + 140 / 2 = 80.
    const Case cases[] = {{TextAlign::Left, 10.0f + width / 2},
                          {TextAlign::Centre, 80.0f},
                          {TextAlign::Right, 150.0f - width / 2}};
    for (const Case& c : cases) {
        ClearFrame();
        ui->Begin(kViewWidth, kViewHeight);
        style.align = c.align;
        ui->DrawText(font.get(), "HOOT", rect, style, glm::vec4(1.0f));
        const Ink ink = FindInk(Finish());
        ASSERT_GT(ink.count, 0);
        // The largest pixel is inclusive, hence the + 1: ink in columns 10 to 19 has its centre at
        // 15. The tolerance covers the blank space at the sides of the letters, which counts in
        // the width but leaves no ink.
        EXPECT_NEAR((ink.min.x + ink.max.x + 1) / 2.0f, c.expectedCentreX, 3.0f)
            << "alignment " << static_cast<int>(c.align);
    }
}

TEST_F(UiRendererTest, MissingFontDrawsNothing) {
    ui->DrawText(nullptr, "silent", {{0, 0}, {100, 20}}, TextStyle{}, glm::vec4(1.0f));
    EXPECT_EQ(FindInk(Finish()).count, 0);
    // Nothing may be queued either, as an invisible draw call would pass the ink check.
    EXPECT_EQ(ui->Stats().drawCalls, 0);
}

TEST_F(UiRendererTest, BatchesBreakOnlyWhereTheTextureChangesInSubmissionOrder) {
    const Texture texture(Image::Filled(4, 4, {0, 255, 0, 255}));
    UiQuad solid;
    solid.rect = {{0.0f, 0.0f}, {50.0f, 50.0f}};
    solid.colour = {1.0f, 0.0f, 0.0f, 1.0f};
    UiQuad textured = solid;
    textured.texture = &texture;
    textured.colour = glm::vec4(1.0f);

    ui->DrawQuad(solid);
    ui->DrawQuad(solid);
    ui->DrawQuad(textured);
    ui->DrawQuad(solid);
    const Image image = Finish();

    // Draw calls follow runs of the same texture: two solid quads, one textured, one solid.
    // Merging the last solid quad into the first run would save a call but put it under the
    // textured one.
    EXPECT_EQ(ui->Stats().drawCalls, 3);
    // Four quads of two triangles each, however they are batched.
    EXPECT_EQ(ui->Stats().triangles, 8u);
    // The last solid quad was submitted after the textured one, so it is on top.
    EXPECT_EQ(image.At(25, 25), glm::u8vec4(255, 0, 0, 255));
}

}  // namespace
}  // namespace engine::test
