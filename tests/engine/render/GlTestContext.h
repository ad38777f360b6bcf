// An offscreen OpenGL 3.3 core context shared by the render tests, and pixel helpers.
#pragma once

#include "engine/render/Image.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <string>

namespace engine::test {

/// Size of the offscreen window every GL test draws into.
inline constexpr int kViewWidth = 160;
inline constexpr int kViewHeight = 120;

/// Makes the process's offscreen GL 3.3 core context current (once); false with the reason if it cannot.
bool EnsureGlContext(std::string& error);

/// A colour and depth framebuffer of any size, for frames larger than the test window.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    /// Draws go here until another framebuffer is bound.
    void Bind() const;
    /// What was drawn, top row first.
    Image Read() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
};

/// Fixture for tests that need GL: fails (never skips) with the reason when no context can be made.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override;
    /// Back to a black frame of the test size, for a test that draws several frames in turn.
    static void ClearFrame();
    /// The current framebuffer, top row first.
    Image Capture() const;
};

/// A 0-1 colour as the bytes the framebuffer would hold.
glm::ivec4 ToBytes(const glm::vec4& colour);
/// Whether two pixels differ by at most `tolerance` in every channel.
bool Near(glm::u8vec4 pixel, const glm::ivec4& expected, int tolerance = 3);
/// Text for failure messages.
std::string Describe(glm::u8vec4 pixel);

}  // namespace engine::test
