// The scene renderer on fixture scenes: what a frame shows, what it costs, and what it leaves out.
#include "AllocationCounter.h"
#include "GlTestContext.h"
#include "tests/common/SceneFixture.h"

#include "engine/anim/Animation.h"
#include "engine/core/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderLog.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// Loads small scenes from JSON, lets their world run for some frames and renders them into an
// offscreen target, then checks pixels, frame counts and heap allocations. Frames advances the
// world and Draw only renders its present state, so a test alternates the two to see a change.
// Render warnings pass through a sink into this one static list, which a lambda without captures
// can reach; because it outlives each test, SetUp empties it before installing the sink. TearDown
// removes the sink again.
std::vector<std::string>& Warnings() {
    static std::vector<std::string> lines;
    return lines;
}

class SceneRendererTest : public quentest::SceneFixture {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(EnsureGlContext(error)) << error;
        Warnings().clear();
        SetRenderWarningSink([](std::string_view text) { Warnings().emplace_back(text); });
        Assets::SetRoot(QUEN_SOURCE_DIR "/assets");
        auto made = SceneRenderer::Create();
        ASSERT_TRUE(made) << made.Error();
        renderer = std::move(made).Value();
    }
    // The sink comes off last, so warnings raised while the world and the renderer are destroyed
    // still have somewhere to go.
    void TearDown() override {
        world.reset();
        renderer.reset();
        SetRenderWarningSink(nullptr);
    }

    // A file that can't be opened leaves the text empty, and the result is then whatever Load
    // makes of an empty string. Callers assert on it before they use the world.
    bool LoadFixture(const std::string& name) {
        std::ifstream file(std::string(QUEN_RENDER_FIXTURES "/") + name);
        std::stringstream text;
        text << file.rdbuf();
        return Load(text.str());
    }

    /// Renders the world at width x height and, when QUEN_RENDER_OUT names a folder, keeps it there.
    Image Draw(int width, int height, const std::string& keepAs = "") {
        // The screen size is set before rendering so that the UI layout and the target agree on
        // it. It stays set after Draw returns, and so also holds for the Frames calls that follow.
        Screen::SetSize(width, height);
        OffscreenTarget target(width, height);
        target.Bind();
        renderer->Render(*world, width, height);
        Image image = target.Read();
        const char* out = std::getenv("QUEN_RENDER_OUT");
        // Pictures are kept only if the caller names them, so tests that call Draw without a name
        // write nothing even when the folder is set.
        if (out && !keepAs.empty()) WritePngFile(std::string(out) + "/" + keepAs + ".png", image);
        return image;
    }

    std::unique_ptr<SceneRenderer> renderer;
};

// The test is a plain function pointer, so only lambdas without captures can be passed.
int CountPixels(const Image& image, bool (*test)(glm::u8vec4)) {
    int n = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) n += test(image.At(x, y)) ? 1 : 0;
    }
    return n;
}

TEST_F(SceneRendererTest, LineupDrawsEveryCreatureWithoutPlaceholders) {
    ASSERT_TRUE(LoadFixture("lineup.json"));
    Frames(20);
    const Image image = Draw(1280, 520, "lineup");
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
    const int magenta = CountPixels(image, [](glm::u8vec4 p) { return p.r > 200 && p.g < 40 && p.b > 200; });
    EXPECT_EQ(magenta, 0) << "a model fell back to the placeholder box";
}

// Drops the alpha, so comparing two results compares only red, green and blue.
glm::ivec3 At(const Image& image, int x, int y) {
    return glm::ivec3(glm::u8vec3(image.At(x, y)));
}

TEST_F(SceneRendererTest, WorldSliceShowsSkyAboveGroundAndTheHudOverBoth) {
    ASSERT_TRUE(LoadFixture("world-slice.json"));
    Frames(30);
    const Image image = Draw(1280, 720, "world-slice");
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
    // The sample positions in this test are pixels of a 1280 x 720 frame and hold only for that
    // size. The colours are compared channel against channel rather than with exact values, which
    // leaves room for shading and fog.
    const glm::ivec3 sky = At(image, 640, 120), ground = At(image, 640, 700);
    EXPECT_GT(sky.b, sky.r + 30) << Describe(image.At(640, 120));
    EXPECT_GT(ground.g, ground.r + 30) << Describe(image.At(640, 700));
    // Stat bars filled from the left (the health bar to 80%), the coin, the cooldown sweep.
    const glm::ivec3 health = At(image, 100, 33), healthEmpty = At(image, 270, 33);
    EXPECT_GT(health.r, 2 * health.g) << Describe(image.At(100, 33));
    EXPECT_LT(healthEmpty.r, 80) << Describe(image.At(270, 33));
    const glm::ivec3 coin = At(image, 1085, 42);
    EXPECT_TRUE(coin.r > 200 && coin.g > 150 && coin.b < 100) << Describe(image.At(1085, 42));
    const glm::ivec3 swept = At(image, 985, 595), open = At(image, 960, 650);
    // Both points lie on the same button, one inside the dark sector and one outside it, so the
    // check measures the sweep and not the button's own colour.
    EXPECT_LT(swept.r, open.r - 40) << "the cooldown's dark sector covers the button's top right";
    const SceneFrameStats& stats = renderer->Stats();
    EXPECT_LE(stats.drawCalls, 300);
    std::printf("world slice: %d draw calls (%d UI), %zu triangles, %zu instances\n", stats.drawCalls,
                stats.uiDrawCalls, stats.triangles, stats.instances);
}

TEST_F(SceneRendererTest, TheLayoutScalesWithTheWindow) {
    ASSERT_TRUE(LoadFixture("world-slice.json"));
    Frames(2);
    for (const glm::ivec2 size : {glm::ivec2(640, 360), glm::ivec2(1920, 1080)}) {
        const Image image = Draw(size.x, size.y);
        // Scales the health bar's sample point from the 1280 wide layout: at 640 it becomes (50,
        // 16) and at 1920 (150, 49), with fractions cut off.
        const float s = static_cast<float>(size.x) / 1280.0f;
        const glm::ivec3 health = At(image, static_cast<int>(100 * s), static_cast<int>(33 * s));
        EXPECT_GT(health.r, 2 * health.g)
            << size.x << ": " << Describe(image.At(static_cast<int>(100 * s), static_cast<int>(33 * s)));
    }
}

TEST_F(SceneRendererTest, ASettledFrameAllocatesNothing) {
    ASSERT_TRUE(LoadFixture("world-slice.json"));
    // Without the canvases: the UI system's own canvas list is made afresh for every call.
    Find("HUD")->SetActive(false);
    Frames(2);
    Screen::SetSize(640, 360);
    // Renders directly instead of through Draw, which makes a new target and image on every call
    // and would add their allocations to the count.
    OffscreenTarget target(640, 360);
    target.Bind();
    // These frames let buffers that are kept between frames grow to their working size. The world
    // steps here but not in the measured loop, so only the renderer's own allocations are counted.
    for (int i = 0; i < 3; ++i) {
        renderer->Render(*world, 640, 360);
        world->Step(1.0f / 60.0f);
    }
    const std::size_t before = AllocationCount();
    for (int i = 0; i < 5; ++i) renderer->Render(*world, 640, 360);
    EXPECT_EQ(AllocationCount() - before, 0u);
}

TEST_F(SceneRendererTest, NothingBeyondTheDrawDistanceOrBehindTheCameraIsDrawn) {
    ASSERT_TRUE(Load(R"({"objects": [
        {"name": "Camera", "components": [{"type": "CameraView"}]},
        {"name": "Ahead", "transform": {"position": [0, 0, 20]}, "components": [{"type": "MeshRenderer"}]},
        {"name": "Behind", "transform": {"position": [0, 0, -20]}, "components": [{"type": "MeshRenderer"}]},
        {"name": "Far", "transform": {"position": [0, 0, 500]}, "components": [{"type": "MeshRenderer", "size": [40, 40, 40]}]},
        {"name": "Hidden", "active": false, "transform": {"position": [0, 0, 10]}, "components": [{"type": "MeshRenderer"}]}]})"));
    RenderQuality quality;
    quality.drawDistance = 300.0f;
    renderer->SetQuality(quality);
    Draw(160, 120);
    // Only "Ahead" remains: "Behind" is at the camera's back, "Hidden" is inactive, and the near
    // side of "Far", at 480, is beyond the limit of 300. Raising the limit to 1000 brings in "Far"
    // alone.
    EXPECT_EQ(renderer->Stats().instances, 1u);
    quality.drawDistance = 1000.0f;
    renderer->SetQuality(quality);
    Draw(160, 120);
    EXPECT_EQ(renderer->Stats().instances, 2u);
}

TEST_F(SceneRendererTest, PropsSeenFromAfarAreDrawnCoarser) {
    ASSERT_TRUE(Load(R"({"objects": [
        {"name": "Camera", "components": [{"type": "CameraView"}]},
        {"name": "Tree", "components": [{"type": "PropScatter", "model": "TreeBroadleaf", "snapToGround": false,
                                           "placements": [{"position": [0, -4, 12]}]}]}]})"));
    Draw(320, 180);
    // Copied before the tree moves, because the next Draw replaces the counts.
    const std::size_t near = renderer->Stats().triangles;
    Find("Tree")->transform().SetPosition(Vector3(0, 0, 300));
    Draw(320, 180);
    // Without this check a tree that was culled altogether would pass the next one with hardly any
    // triangles.
    EXPECT_EQ(renderer->Stats().instances, 1u);
    EXPECT_LT(renderer->Stats().triangles * 2, near)
        << "near " << near << ", far " << renderer->Stats().triangles;
}

TEST_F(SceneRendererTest, APrimitiveTakesItsSizeCentreAndColour) {
    // A health bar that fills from its left end: centre half a length to the right of the pivot.
    ASSERT_TRUE(Load(R"({"objects": [
        {"name": "Camera", "components": [{"type": "CameraView", "fieldOfView": 60}]},
        {"name": "Bar", "transform": {"position": [-1, 0, 5], "scale": [0.5, 1, 1]},
         "components": [{"type": "MeshRenderer", "primitive": "Box", "size": [2, 0.5, 0.1], "centre": [1, 0, 0],
                         "color": "#20e020"}]}]})"));
    const Image image = Draw(160, 120);
    // The bar runs from 0 to 2 in its own space, since its centre is at 1. Halved by the scale and
    // moved by -1 it covers x from -1 to 0, which ends at the middle column, 80. Column 70 is
    // therefore on the bar and column 90 beside it, though an unscaled bar would cover both.
    const glm::ivec3 left = At(image, 70, 60), right = At(image, 90, 60);
    EXPECT_GT(left.g, left.r + 80) << "the filled half: " << Describe(image.At(70, 60));
    EXPECT_LT(right.g, right.b + 40) << "scaled to half, nothing right of the middle: "
                                     << Describe(image.At(90, 60));
}

TEST_F(SceneRendererTest, APoseFollowsItsClipAndADeathHoldsOnTheGround) {
    ASSERT_TRUE(Load(R"({"objects": [
        {"name": "Camera", "transform": {"position": [3, 0.8, 0], "rotation": [0, 270, 0]}, "components": [{"type": "CameraView", "fieldOfView": 40}]},
        {"name": "Fox", "components": [{"type": "Animation", "model": "Fox", "clip": "walk"}, {"type": "MeshRenderer"}]}]})"));
    Frames(5);
    const Image early = Draw(160, 120);
    Frames(20);
    const Image later = Draw(160, 120);
    EXPECT_NE(early.pixels, later.pixels) << "the legs have moved on";
    auto* clips = Find("Fox")->GetComponent<Animation>();
    clips->Play("death");
    // Long enough for the fall to finish. The 60 further frames must then change no pixel, so the
    // clip may neither loop nor return to another pose.
    Frames(150);
    const Image dead = Draw(160, 120);
    Frames(60);
    EXPECT_EQ(Draw(160, 120).pixels, dead.pixels) << "a death pose holds";
    // Lying on its side the fox is no taller than its body is wide.
    int top = 120;
    // Scans down from the top and stops at the first row with a pixel clearly redder than it is
    // blue, which marks the fox's highest point. The camera looks level from a height of 0.8, so
    // row 60 is that height and the limit of 55 lies just above it.
    for (int y = 0; y < 120 && top == 120; ++y) {
        for (int x = 0; x < 160; ++x) {
            const glm::ivec3 p = At(dead, x, y);
            if (p.r > p.b + 40) {
                top = y;
                break;
            }
        }
    }
    EXPECT_GT(top, 55) << "the fox is down";
}

TEST_F(SceneRendererTest, ControlsLookPressedWhileHeldAndGreyWhileNotInteractable) {
    ASSERT_TRUE(Load(R"({"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [160, 120]}], "children": [
          {"name": "Live", "components": [{"type": "RectTransform", "anchoredPosition": [-40, 0], "sizeDelta": [60, 60]},
                                          {"type": "UiImage", "color": "#f0f0f0"}, {"type": "Button"}]},
          {"name": "Locked", "components": [{"type": "RectTransform", "anchoredPosition": [40, 0], "sizeDelta": [60, 60]},
                                            {"type": "UiImage", "color": "#f0f0f0"}, {"type": "Button", "interactable": false}]}]}]})"));
    Frames(1);
    Image image = Draw(160, 120);
    // The canvas has the same size as the frame, so its units are pixels. Offsets of -40 and 40
    // from the middle put the button centres at columns 40 and 120 in row 60.
    const glm::ivec3 normal = At(image, 40, 60), locked = At(image, 120, 60);
    EXPECT_GT(normal.r, 230);
    EXPECT_LT(locked.r, normal.r - 60) << "greyed out: " << Describe(image.At(120, 60));
    Input::InjectPointerDown(kMousePointerId, 40, 60);
    // The injected press shows only after the world has run a frame, so Frames has to come between
    // the injection and Draw. The release below works the same way.
    Frames(1);
    image = Draw(160, 120);
    EXPECT_LT(At(image, 40, 60).r, normal.r - 30) << "held down: " << Describe(image.At(40, 60));
    Input::InjectPointerUp(kMousePointerId, 40, 60);
    Frames(1);
    // Compared exactly, so nothing of the pressed tint may remain after the release.
    EXPECT_EQ(At(Draw(160, 120), 40, 60), normal);
}

}  // namespace
}  // namespace engine::test
