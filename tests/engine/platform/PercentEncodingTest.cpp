// Percent-encoding keeps the unreserved characters and escapes everything that could reshape a link.
#include "engine/platform/PercentEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Compares PercentEncode with expected texts, one row per rule. Letters and "-._~" stay; other
// bytes become % and two capital hex digits unless listed in `keep`, so "@" turns into %40 in one
// row and stays in another. Encoding goes byte by byte: C3 BC becomes %C3%BC.
TEST(PercentEncodingTest, EscapesAllButUnreservedAndAskedCharacters) {
    const struct {
        std::string text;
        std::string keep;
        std::string encoded;
    } cases[] = {
        {"Quenmoor feedback", "", "Quenmoor%20feedback"},
        {"a-b.c_d~e", "", "a-b.c_d~e"},
        {"x&cc=evil@example?y#z%", "", "x%26cc%3Devil%40example%3Fy%23z%25"},
        {"support@brackenholt.example", "@", "support@brackenholt.example"},
        {"line\r\nbreak", "", "line%0D%0Abreak"},
        {"Eule \xC3\xBC", "", "Eule%20%C3%BC"},
        {"", "", ""},
    };
    for (const auto& [text, keep, encoded] : cases) EXPECT_EQ(PercentEncode(text, keep), encoded) << text;
}

}  // namespace
}  // namespace engine
