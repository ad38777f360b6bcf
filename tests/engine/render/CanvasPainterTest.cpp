// CanvasPainter: a picture made at run time drawn upright in its image's rectangle, and a long text
// that shrinks to stay in its box.
#include "GlTestContext.h"

#include "engine/core/World.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/RuntimeSprite.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

#include <glm/gtx/component_wise.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine::test {
namespace {

class CanvasPainterTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (HasFatalFailure()) return;
        auto created = UiRenderer::Create();
        ASSERT_TRUE(created) << created.Error();
        ui = std::move(created).Value();
        Screen::SetSize(kViewWidth, kViewHeight);
    }

    /// Draws the world's canvases once and reads the frame back.
    Image Paint(World& world, Font* font = nullptr) {
        ClearFrame();
        ui->Begin(kViewWidth, kViewHeight);
        CanvasPainter painter(sprites, font);
        painter.Paint(*world.FindSystem<UiSystem>(), *ui, kViewHeight);
        ui->End();
        return Capture();
    }

    std::unique_ptr<UiRenderer> ui;
    SpriteLibrary sprites;
};

/// Two rows of two pixels, rows from the top: red and green over blue and white.
std::shared_ptr<const RgbTexture> FourColours() {
    auto texture = std::make_shared<RgbTexture>(1, 1);
    const std::vector<std::uint8_t> rgba = {255, 0, 0,   255, 0,   255, 0,   255,  //
                                            0,   0, 255, 255, 255, 255, 255, 255};
    texture->LoadRgba(2, 2, rgba);
    return texture;
}

/// Whether two colours match within the blur of the texture's filtering.
::testing::AssertionResult Near(glm::u8vec4 seen, glm::u8vec4 wanted) {
    const glm::ivec4 difference = glm::abs(glm::ivec4(seen) - glm::ivec4(wanted));
    if (glm::compMax(difference) <= 12) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "saw (" << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b) << ")";
}

TEST_F(CanvasPainterTest, ARunTimePictureFillsItsImageUpright) {
    World world;
    ASSERT_TRUE(world.LoadSceneFromJson("test", "test.json", Json::parse(R"({"objects": [{"name": "Canvas",
        "components": [{"type": "Canvas", "referenceResolution": [0, 0]}], "children": [
        {"name": "Picture", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
             "anchoredPosition": [20, 20], "sizeDelta": [80, 60]},
            {"type": "UiImage", "sprite": "roundedRect"}]}]}]})")));
    auto* image = world.FindPath("Canvas/Picture")->GetComponent<UiImage>();
    image->runtimeSprite = RuntimeSprite::Whole(FourColours());

    const Image frame = Paint(world);
    // The image spans x 20..100 and, counted from the top of the frame, y 40..100.
    EXPECT_TRUE(Near(frame.At(40, 55), glm::u8vec4(255, 0, 0, 255))) << "top left";
    EXPECT_TRUE(Near(frame.At(80, 55), glm::u8vec4(0, 255, 0, 255))) << "top right";
    EXPECT_TRUE(Near(frame.At(40, 85), glm::u8vec4(0, 0, 255, 255))) << "bottom left";
    EXPECT_TRUE(Near(frame.At(80, 85), glm::u8vec4(255, 255, 255, 255))) << "bottom right";
    EXPECT_TRUE(Near(frame.At(10, 10), glm::u8vec4(0, 0, 0, 255))) << "nothing outside";

    // Once the picture is let go the named sprite shows again.
    image->runtimeSprite.reset();
    const Image named = Paint(world);
    EXPECT_FALSE(Near(named.At(40, 55), glm::u8vec4(255, 0, 0, 255)));
}

/// Rows of the frame, counted from the top, with any lit pixel.
std::vector<int> LitRows(const Image& frame) {
    std::vector<int> rows;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (glm::compMax(glm::ivec3(frame.At(x, y))) > 60) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

TEST_F(CanvasPainterTest, ABestFitTextShrinksUntilItsLinesFitTheBox) {
    const std::unique_ptr<Font> font = Font::LoadDefault();
    ASSERT_TRUE(font) << "DejaVu Sans is needed for this test (fonts-dejavu-core)";
    // A box 24 pixels high, from 40 to 64 counted from the top; the text wraps to three lines at 20.
    World world;
    ASSERT_TRUE(world.LoadSceneFromJson("test", "test.json", Json::parse(R"({"objects": [{"name": "Canvas",
        "components": [{"type": "Canvas", "referenceResolution": [0, 0]}], "children": [
        {"name": "Title", "components": [
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
             "anchoredPosition": [8, -40], "sizeDelta": [110, 24]},
            {"type": "UiText", "text": "Find a magic flower in the village", "fontSize": 20,
             "alignment": "MiddleCenter"}]}]}]})")));
    auto* title = world.FindPath("Canvas/Title")->GetComponent<UiText>();

    const std::vector<int> overflowing = LitRows(Paint(world, font.get()));
    ASSERT_FALSE(overflowing.empty());
    EXPECT_TRUE(overflowing.front() < 38 || overflowing.back() > 66) << "the plain text must spill";

    title->bestFit = true;
    const std::vector<int> fitted = LitRows(Paint(world, font.get()));
    ASSERT_FALSE(fitted.empty());
    EXPECT_GE(fitted.front(), 38);
    EXPECT_LE(fitted.back(), 66);
}

}  // namespace
}  // namespace engine::test
