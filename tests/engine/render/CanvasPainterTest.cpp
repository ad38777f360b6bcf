// CanvasPainter with a picture made at run time: drawn upright, in its image's rectangle.
#include "GlTestContext.h"

#include "engine/core/World.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/RuntimeSprite.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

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
    Image Paint(World& world) {
        ui->Begin(kViewWidth, kViewHeight);
        CanvasPainter painter(sprites, nullptr);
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

}  // namespace
}  // namespace engine::test
