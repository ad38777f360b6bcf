// Image: pixel access, row flipping and decoding errors.
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

// Exercises Image through its public calls: pixels are set, flipped and read back, then a junk
// buffer and an absent file must each give an error naming their source.
TEST(ImageTest, FlipRowsReversesRowOrderOnly) {
    Image image = Image::Filled(2, 3, {0, 0, 0, 255});
    image.Set(1, 0, {1, 2, 3, 4});
    image.Set(0, 2, {5, 6, 7, 8});
    image.FlipRows();
    // With three rows, row y moves to row 2 - y and x stays, so (1, 0) lands on (1, 2) while the
    // middle row keeps its place.
    EXPECT_EQ(image.At(1, 2), glm::u8vec4(1, 2, 3, 4));
    EXPECT_EQ(image.At(0, 0), glm::u8vec4(5, 6, 7, 8));
    EXPECT_EQ(image.At(0, 1), glm::u8vec4(0, 0, 0, 255));
}

TEST(ImageTest, UndecodableBytesAndMissingFilesAreErrorsNamingTheSource) {
    const std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
    const auto decoded = DecodeImage(junk, "sprites/Junk.png");
    ASSERT_FALSE(decoded);
    // A search from position 0 can match only at the start, so 0 means the message begins with
    // this text and may go on.
    EXPECT_EQ(decoded.Error().rfind("sprites/Junk.png: cannot decode image", 0), 0u) << decoded.Error();
    const auto missing = LoadImageFile("/nonexistent/Owl.png");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error(), "/nonexistent/Owl.png: cannot open file");
}

}  // namespace
}  // namespace engine
