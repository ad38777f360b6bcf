// ReadFramebuffer and SaveScreenshot: top-down rows and a PNG that reads back the same.
#include "GlTestContext.h"

#include "engine/render/Gl.h"
#include "engine/render/Screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::test {
namespace {

// Paints a two-colour picture straight into the framebuffer and checks that ReadFramebuffer
// returns its top row first, that SaveScreenshot writes a PNG which loads back unchanged, and that
// a failed save names the path. The picture differs between top and bottom, so rows in the wrong
// order can't go unnoticed.
class ScreenshotTest : public GlTest {
protected:
    // Red across the top quarter of the window, blue below.
    void PaintTopRed() {
        glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // glClear respects the scissor box, so the second clear paints only the top quarter.
        // OpenGL counts rows from the bottom, which is why the box starts at three quarters of the
        // height.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, kViewHeight * 3 / 4, kViewWidth, kViewHeight / 4);
        glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
};

TEST_F(ScreenshotTest, ReadsRowsTopFirst) {
    PaintTopRed();
    const Image image = ReadFramebuffer(kViewWidth, kViewHeight);
    EXPECT_EQ(image.At(5, 0), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(image.At(5, kViewHeight / 4 - 1), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(image.At(5, kViewHeight / 4), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(image.At(5, kViewHeight - 1), glm::u8vec4(0, 0, 255, 255));
}

TEST_F(ScreenshotTest, SavedPngLoadsBackPixelForPixel) {
    PaintTopRed();
    const std::string path =
        (std::filesystem::temp_directory_path() / "quenmoor_screenshot_test.png").string();
    const auto saved = SaveScreenshot(path, kViewWidth, kViewHeight);
    ASSERT_TRUE(saved) << saved.Error();
    const auto loaded = LoadImageFile(path);
    // Removed before the assertion, which would otherwise leave the file behind when loading
    // fails.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_EQ(loaded.Value().pixels, ReadFramebuffer(kViewWidth, kViewHeight).pixels);
}

TEST_F(ScreenshotTest, UnwritablePathIsAnErrorNamingIt) {
    const auto saved = SaveScreenshot("/nonexistent/dir/shot.png", kViewWidth, kViewHeight);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.Error(), "/nonexistent/dir/shot.png: cannot write PNG");
}

}  // namespace
}  // namespace engine::test
