// Tests of the link syntax checks shared by the link opener and the HTTP client.
#include "engine/platform/LinkSyntax.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

// Runs tables of links through the three syntax checks, which keep no state between calls.
// LinkScheme gives the lower-cased text before the colon, or nothing if that text is empty, starts
// with something other than a letter, or holds a character such as a space. IsWebLink and the
// prefix comparison are tested apart from it.
TEST(LinkSyntaxTest, SchemeIsReadInLowerCaseOnlyFromAbsoluteLinks) {
    const struct {
        const char* link;
        std::optional<std::string> scheme;
    } cases[] = {
        {"https://example.com", "https"},
        {"MailTo:owl@example.com", "mailto"},
        {"svn+ssh://host", "svn+ssh"},
        {"", std::nullopt},
        {":nothing", std::nullopt},
        {"example.com/owl", std::nullopt},
        {"//example.com", std::nullopt},
        {"1http://example.com", std::nullopt},
        {"-e https://example.com", std::nullopt},
        {"ht tp://example.com", std::nullopt},
    };
    for (const auto& [link, scheme] : cases) {
        EXPECT_EQ(LinkScheme(link), scheme) << link;
    }
}

TEST(LinkSyntaxTest, WebLinksNeedHttpOrHttpsAndAHost) {
    const struct {
        const char* link;
        bool web;
    } cases[] = {
        {"http://example.com", true},
        {"HTTPS://example.com/owl?x=1", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"http:example.com", false},
        {"ftp://example.com", false},
        {"https://example.com/\x7f", false},
        {"https://example.com/\tx", false},
    };
    for (const auto& [link, web] : cases) {
        EXPECT_EQ(IsWebLink(link), web) << link;
    }
}

// A text shorter than the prefix is no match: "//det" ends before "//details" does.
TEST(LinkSyntaxTest, PrefixComparisonIgnoresLetterCaseOnly) {
    EXPECT_TRUE(StartsWithIgnoringCase("//DETAILS?id=x", "//details?id="));
    EXPECT_FALSE(StartsWithIgnoringCase("//details_id=x", "//details?id="));
    EXPECT_FALSE(StartsWithIgnoringCase("//det", "//details"));
}

}  // namespace
}  // namespace engine
