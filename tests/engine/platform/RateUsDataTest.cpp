// The rate prompt's data asset: the shipped file, and clear errors for a missing or broken one.
#include "TempFolder.h"
#include "tests/common/SceneFixture.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/RateUsData.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using test::TempFolder;

// Loads RateUsData once from the shipped assets and then from broken copies in a temporary folder.
// The asset root is shared by the process, so the fixture remembers it when constructed and
// restores it after each test. A failed load gives no data and logs one error that names the file
// and the reason.
class RateUsDataTest : public quentest::SceneFixture {
protected:
    void TearDown() override { Assets::SetRoot(savedRoot); }

    const std::string savedRoot = Assets::Root();
    TempFolder folder;
};

TEST_F(RateUsDataTest, ShippedAssetHoldsTheGamesStoreIdentityAndAddress) {
    // No root is set in this test, so the load reads the asset that ships with the game.
    const std::optional<RateUsData> data = RateUsData::Load();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Get_iD_iOS(), "");
    EXPECT_EQ(data->Get_Bundle_ID_Android(), "com.brackenholt.quenmoor");
    EXPECT_EQ(data->Get_E_Mail(), "support@brackenholt.example");
}

TEST_F(RateUsDataTest, MissingOrMalformedAssetIsOneErrorLineNamingTheFile) {
    // A missing key and a key of the wrong type share one message, "expected a string", with the
    // key's name in front.
    const struct {
        const char* text;  // nullptr: no file at all
        std::string reason;
    } cases[] = {
        {nullptr, "cannot open file"},
        {"{\"iD_iOS\": \"\"", "not a JSON object"},
        {R"({"iD_iOS": "", "Bundle_ID_Android": "com.x"})", "E_Mail: expected a string"},
        {R"({"iD_iOS": 5, "Bundle_ID_Android": "com.x", "E_Mail": "a@b"})", "iD_iOS: expected a string"},
    };
    // Has to come before the loop, so that the loads read the files written here and not the
    // shipped one.
    Assets::SetRoot(folder.path().string());
    for (const auto& [text, reason] : cases) {
        // Keeps the error count, and the last line read below, to this round's load.
        Log::Clear();
        std::error_code ec;
        // The error code overload does not throw, and having no file to remove is not a failure.
        std::filesystem::remove(RateUsData::AssetPath(), ec);
        if (text) folder.Write("data/RateUsData.json", text);
        EXPECT_FALSE(RateUsData::Load()) << reason;
        ASSERT_EQ(Log::Count(LogLevel::Error), 1) << reason;
        const std::string& line = Log::Lines().back().text;
        EXPECT_NE(line.find(RateUsData::AssetPath()), std::string::npos) << line;
        EXPECT_NE(line.find(reason), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace engine
