// The scene renderer on fixture scenes: what a frame shows, what it costs, and what it leaves out.
#include "GlTestContext.h"

#include "engine/core/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderLog.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Screen.h"
#include "tests/common/SceneFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace engine::test {
namespace {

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
    void TearDown() override {
        world.reset();
        renderer.reset();
        SetRenderWarningSink(nullptr);
    }

    bool LoadFixture(const std::string& name) {
        std::ifstream file(std::string(QUEN_RENDER_FIXTURES "/") + name);
        std::stringstream text;
        text << file.rdbuf();
        return Load(text.str());
    }

    /// Renders the world at width x height and, when QUEN_RENDER_OUT names a folder, keeps it there.
    Image Draw(int width, int height, const std::string& keepAs = "") {
        Screen::SetSize(width, height);
        OffscreenTarget target(width, height);
        target.Bind();
        renderer->Render(*world, width, height);
        Image image = target.Read();
        const char* out = std::getenv("QUEN_RENDER_OUT");
        if (out && !keepAs.empty()) WritePngFile(std::string(out) + "/" + keepAs + ".png", image);
        return image;
    }

    std::unique_ptr<SceneRenderer> renderer;
};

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
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
    const int magenta = CountPixels(image, [](glm::u8vec4 p) { return p.r > 200 && p.g < 40 && p.b > 200; });
    EXPECT_EQ(magenta, 0) << "a model fell back to the placeholder box";
}

}  // namespace
}  // namespace engine::test
