// GenerateSprite and SpriteSet: every named sprite has a shape, unknown names fall back.
#include "GlTestContext.h"

#include "engine/render/RenderLog.h"
#include "engine/render/SpriteGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Checks procedural sprites at two levels. The plain tests read generated pixels in memory and
// look at alpha coverage, grey levels and the slice border, while the fixture tests check that
// SpriteSet turns names into textures, reuses them and falls back to a placeholder. Warnings
// travel through a sink function into a shared vector, which must be emptied before the calls
// whose warnings are counted.
TEST(SpriteGeneratorTest, EveryNamedSpriteHasAShapeWithSoftEdgesInLightGreys) {
    for (const std::string_view name : SpriteNames()) {
        const auto sprite = GenerateSprite(name, 48);
        ASSERT_TRUE(sprite) << sprite.Error();
        const Image& image = sprite.Value().image;
        ASSERT_EQ(image.width, 48);
        ASSERT_EQ(image.height, 48);
        int opaque = 0;
        int clear = 0;
        int partial = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                const glm::u8vec4 p = image.At(x, y);
                // A comparison adds 0 or 1. The three conditions exclude one another, so the
                // counters together come to 48 * 48 = 2304.
                opaque += p.a == 255;
                clear += p.a == 0;
                partial += p.a > 0 && p.a < 255;
                // Tintable: grey only, and light even where transparent so filtering adds no dark fringe.
                EXPECT_TRUE(p.r == p.g && p.g == p.b && p.r >= 180) << name << " at " << x << "," << y;
            }
        }
        // At least an eighth of the image must be solid: more than 288 of 2304 pixels.
        EXPECT_GT(opaque, 48 * 48 / 8) << name;
        EXPECT_GT(clear, 0) << name;
        EXPECT_GT(partial, 0) << name << " should be anti-aliased";
    }
}

TEST(SpriteGeneratorTest, RoundShapesAreSolidInTheMiddleAndEmptyInTheCorners) {
    for (const char* name : {"circle", "coin", "joystickKnob"}) {
        // The image is held by value because the result it comes from is a temporary that ends
        // with this statement.
        const Image image = GenerateSprite(name, 32).Value().image;
        EXPECT_EQ(image.At(16, 16).a, 255) << name;
        EXPECT_EQ(image.At(0, 0).a, 0) << name;
        EXPECT_EQ(image.At(31, 31).a, 0) << name;
    }
    const Image ring = GenerateSprite("ring", 32).Value().image;
    EXPECT_EQ(ring.At(16, 16).a, 0) << "a ring is hollow";
}

TEST(SpriteGeneratorTest, OnlyTheRoundedRectangleCanBeSliced) {
    // More than a quarter of the 64 pixel side.
    EXPECT_GT(GenerateSprite("roundedRect", 64).Value().sliceBorder, 16.0f);
    EXPECT_EQ(GenerateSprite("heart", 64).Value().sliceBorder, 0.0f);
}

TEST(SpriteGeneratorTest, UnknownNameFails) {
    const auto sprite = GenerateSprite("unicorn");
    ASSERT_FALSE(sprite);
    EXPECT_EQ(sprite.Error(), "no procedural sprite named 'unicorn'");
}

std::vector<std::string> warnings;
void CollectWarning(std::string_view text) {
    // The view is turned into an owned string, so the entry stays valid after the caller's text is
    // gone.
    warnings.emplace_back(text);
}

class SpriteSetTest : public test::GlTest {};

TEST_F(SpriteSetTest, MakesEachTextureOnceAndWarnsOnceForUnknownNames) {
    SpriteSet sprites(32);
    const Texture& heart = sprites.Get("heart");
    EXPECT_EQ(heart.Width(), 32);
    // The same address shows that the second lookup returned the stored texture and did not make
    // another.
    EXPECT_EQ(&sprites.Get("heart"), &heart);

    warnings.clear();
    SetRenderWarningSink(CollectWarning);
    const Texture& missing = sprites.Get("unicorn");
    // The repeated lookup must stay silent, which is why the count below is 1 and not 2.
    sprites.Get("unicorn");
    // Without this reset, warnings from later tests would still land in the vector.
    SetRenderWarningSink(nullptr);
    EXPECT_EQ(missing.Width(), 8) << "the placeholder";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "no procedural sprite named 'unicorn'; using the placeholder texture");
    EXPECT_EQ(sprites.SliceBorder("unicorn"), 0.0f);
}

}  // namespace
}  // namespace engine
