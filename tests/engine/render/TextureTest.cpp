// Texture: upload from memory, loading files and the placeholder for missing ones.
#include "GlTestContext.h"

#include "engine/render/RenderLog.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// Checks that a texture takes its size from an image in memory or from a PNG file, and that a file
// that cannot be opened gives a warning and an 8 pixel wide placeholder. Warnings reach the test
// through a sink that appends to this vector.
std::vector<std::string> warnings;
void CollectWarning(std::string_view text) {
    warnings.emplace_back(text);
}

class TextureTest : public GlTest {};

TEST_F(TextureTest, UploadsAnImageAndLoadsAPngFile) {
    Image image = Image::Filled(3, 2, {10, 20, 30, 255});
    const Texture fromMemory(image);
    EXPECT_FALSE(fromMemory.IsEmpty());
    EXPECT_EQ(fromMemory.Width(), 3);
    EXPECT_EQ(fromMemory.Height(), 2);

    const std::string path = (std::filesystem::temp_directory_path() / "quenmoor_texture_test.png").string();
    ASSERT_TRUE(WritePngFile(path, image));
    const auto loaded = Texture::Load(path);
    // Removed before the result is checked, so a failed load leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_EQ(loaded.Value().Width(), 3);
}

TEST_F(TextureTest, MissingFileWarnsAndGivesThePlaceholder) {
    warnings.clear();
    SetRenderWarningSink(CollectWarning);
    const Texture texture = Texture::LoadOrPlaceholder("/nonexistent/Feather.png");
    // Unset before the checks, since a failed assertion would leave the test with the sink still
    // in place.
    SetRenderWarningSink(nullptr);
    EXPECT_EQ(texture.Width(), 8);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "/nonexistent/Feather.png: cannot open file; using the placeholder texture");
}

}  // namespace
}  // namespace engine::test
