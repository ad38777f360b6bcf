// Parsing the promoted-app list: line ends, separators, optional and missing fields, bad lines.
#include "game/promo/CrossPromoList.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace game {
namespace {

struct ListCase {
    const char* what;
    std::string text;
    std::vector<CrossGame> games;
    int skippedLines = 0;
};

const CrossGame kHeron{"https://cdn.example/heron.png", "com.holtgames.heron", "123456"};
const CrossGame kFox{"https://cdn.example/fox.png", "com.holtgames.fox", ""};

class CrossPromoListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(CrossPromoListTest, GivesTheRecordsOfTheLines) {
    const ListCase& c = GetParam();
    const CrossPromoList list = ParseCrossPromoList(c.text);
    EXPECT_EQ(list.games, c.games) << c.what;
    EXPECT_EQ(list.skippedLines, c.skippedLines) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CrossPromoListTest,
    ::testing::Values(
        ListCase{"LF",
                 "https://cdn.example/heron.png,com.holtgames.heron,123456\nhttps://cdn.example/"
                 "fox.png,com.holtgames.fox\n",
                 {kHeron, kFox}},
        ListCase{"CR LF",
                 "https://cdn.example/heron.png,com.holtgames.heron,123456\r\nhttps://cdn.example/"
                 "fox.png,com.holtgames.fox\r\n",
                 {kHeron, kFox}},
        ListCase{"lone CR",
                 "https://cdn.example/heron.png,com.holtgames.heron,123456\rhttps://cdn.example/"
                 "fox.png,com.holtgames.fox",
                 {kHeron, kFox}},
        ListCase{"both separators", "https://cdn.example/heron.png;com.holtgames.heron,123456", {kHeron}},
        ListCase{"fields beyond the third are ignored",
                 "https://cdn.example/fox.png;com.holtgames.fox;;extra,more",
                 {kFox}},
        ListCase{
            "blank lines between", "\n\r\n\nhttps://cdn.example/fox.png,com.holtgames.fox\n\n\n", {kFox}},
        ListCase{"empty text", "", {}},
        ListCase{"a line with one field",
                 "https://cdn.example/fox.png\nhttps://cdn.example/fox.png,com.holtgames.fox",
                 {kFox},
                 1},
        ListCase{"a line without a picture",
                 ",com.holtgames.heron,123\nhttps://cdn.example/fox.png,com.holtgames.fox",
                 {kFox},
                 1},
        ListCase{"adjacent separators leave the package empty",
                 "https://cdn.example/heron.png,,com.holtgames.heron",
                 {},
                 1},
        ListCase{"a package that would change the store link",
                 "https://cdn.example/x.png,com.x&referrer=evil\nhttps://cdn.example/y.png,com.y space\n"
                 "https://cdn.example/z.png,com.z#frag",
                 {},
                 3},
        ListCase{"the running app's line stays for the banner to drop",
                 "https://cdn.example/q.png,com.brackenholt.quenmoor\nhttps://cdn.example/"
                 "fox.png,com.holtgames.fox",
                 {{"https://cdn.example/q.png", "com.brackenholt.quenmoor", ""}, kFox}},
        ListCase{"binary noise", std::string("\0\xff,\x01;\n\x7f", 7), {}, 2}),
    [](const ::testing::TestParamInfo<ListCase>& param) {
        std::string name;
        for (const char c : std::string(param.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(CrossPromoList, AHugeListIsReadLineByLine) {
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text +=
            "https://cdn.example/" + std::to_string(i) + ".png,com.holtgames.a" + std::to_string(i) + "\n";
    const CrossPromoList list = ParseCrossPromoList(text);
    ASSERT_EQ(list.games.size(), 20000u);
    EXPECT_EQ(list.games.back().bundle, "com.holtgames.a19999");
}

TEST(CrossGame, GetUrlIsTheStoreDetailsLink) {
    EXPECT_EQ(kHeron.GetUrl(), "market://details?id=com.holtgames.heron");
}

}  // namespace
}  // namespace game
