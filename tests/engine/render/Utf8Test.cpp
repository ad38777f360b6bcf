// NextCodePoint: valid sequences of every length, and malformed input that must not stall.
#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Checks UTF-8 decoding against a table of byte strings. Decode calls NextCodePoint until the text
// is used up, and relies on each call moving the offset forward: one that consumed nothing would
// loop without end.
std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> codes;
    for (std::size_t offset = 0; offset < text.size();) codes.push_back(NextCodePoint(text, offset));
    return codes;
}

TEST(Utf8Test, DecodesEachSequenceLengthAndRejectsMalformedBytes) {
    constexpr char32_t R = kReplacementCharacter;
    struct Case {
        const char* name;
        // The lone byte case splits its literal because a hex escape takes in the hex digits after
        // it, and the letter a is one.
        std::string text;
        // Bad input costs one replacement per rejected byte, and decoding resumes at the next
        // byte. In the bad continuation case the bracket is therefore kept.
        std::vector<char32_t> expected;
    };
    const Case cases[] = {
        {"ascii", "Owl", {U'O', U'w', U'l'}},
        {"two bytes", "\xC3\xA9", {0xE9}},
        {"right single quotation mark", "it\xE2\x80\x99s", {U'i', U't', 0x2019, U's'}},
        {"four bytes", "\xF0\x9F\xA6\x89", {0x1F989}},
        {"lone continuation byte",
         "\x80"
         "a",
         {R, U'a'}},
        {"truncated at the end", "a\xE2\x80", {U'a', R, R}},
        {"bad continuation", "\xE2(a", {R, U'(', U'a'}},
        {"overlong encoding", "\xC0\x80", {R, R}},
        {"surrogate half", "\xED\xA0\x80", {R, R, R}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"invalid lead byte", "\xFF", {R}},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.text), c.expected) << c.name;
}

}  // namespace
}  // namespace engine
