// Reading settings.json: the values it sets, what it leaves alone and how a bad file is reported.
#include "TempFolder.h"

#include "engine/platform/PlatformSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using test::TempFolder;

// Writes small settings files into a temporary folder and checks what ReadSettingsFile puts into a
// PlatformOverrides. Each field there is either unset or holds a value, and that difference
// carries the layering: MergeFrom copies only what the later layer has set. A file that is absent
// counts as success, while a malformed one gives false and an error text and leaves the overrides
// as they were.
TEST(PlatformSettingsTest, ReadsEveryKnownKeyAndSkipsOthers) {
    TempFolder folder;
    const std::string file = folder.Write("settings.json", R"({
        "appIdentifier": "com.brackenholt.test",
        "developmentBuild": false,
        "audio": {"volume": 0.5},
        "ads": {"loadsFail": true, "showsFail": false, "sdkKey": "k-123"},
        "promo": {"listURL": "http://127.0.0.1:8000/{0}/{1}.txt"}
    })");
    PlatformOverrides read;
    std::string error;
    ASSERT_TRUE(ReadSettingsFile(file, read, error)) << error;
    EXPECT_EQ(read.appIdentifier, "com.brackenholt.test");
    // Compared with false instead of using EXPECT_FALSE, which would also pass if the key had
    // never been read.
    EXPECT_EQ(read.developmentBuild, false);
    EXPECT_EQ(read.adLoadsFail, true);
    EXPECT_EQ(read.adShowsFail, false);
    EXPECT_EQ(read.adSdkKey, "k-123");
    EXPECT_EQ(read.promoListURL, "http://127.0.0.1:8000/{0}/{1}.txt");
}

// Settings are optional: neither an absent file nor an empty object is an error.
TEST(PlatformSettingsTest, MissingFileAndMissingKeysSetNothing) {
    TempFolder folder;
    for (const std::string& file :
         {(folder.path() / "absent.json").string(), folder.Write("empty.json", "{}")}) {
        PlatformOverrides read;
        std::string error;
        EXPECT_TRUE(ReadSettingsFile(file, read, error)) << error;
        // The fields are tested for presence here, so a boolean that had been set to false would
        // fail this check as well.
        EXPECT_FALSE(read.appIdentifier || read.developmentBuild || read.adLoadsFail || read.adShowsFail ||
                     read.adSdkKey || read.promoListURL)
            << file;
    }
}

TEST(PlatformSettingsTest, MalformedFileNamesFileAndKeyButNeverTheValue) {
    // Types are strict: 1 is no boolean, and null is a wrong type, not a missing key. Nested keys
    // are reported by their dotted path, such as "ads.loadsFail".
    const struct {
        std::string text;
        std::string key;
    } cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"appIdentifier\": ", "not a JSON object"},
        {R"({"appIdentifier": 7})", "appIdentifier"},
        {R"({"developmentBuild": "yes"})", "developmentBuild"},
        {R"({"ads": true})", "ads"},
        {R"({"ads": {"loadsFail": 1}})", "ads.loadsFail"},
        {R"({"ads": {"showsFail": null}})", "ads.showsFail"},
        {R"({"ads": {"sdkKey": ["secret-part"]}})", "ads.sdkKey"},
        {R"({"promo": "http://127.0.0.1/"})", "promo"},
        {R"({"promo": {"listURL": 80}})", "promo.listURL"},
    };
    TempFolder folder;
    for (const auto& [text, key] : cases) {
        const std::string file = folder.Write("settings.json", text);
        PlatformOverrides read;
        // Filled in before the read, so that a reader which clears or half fills its target on
        // failure is caught.
        read.appIdentifier = "kept";
        std::string error;
        EXPECT_FALSE(ReadSettingsFile(file, read, error)) << text;
        EXPECT_NE(error.find(file), std::string::npos) << error;
        EXPECT_NE(error.find(key), std::string::npos) << error;
        // Matters for the row with the sdkKey array: an error text may end up in a log, so it must
        // not quote the value.
        EXPECT_EQ(error.find("secret-part"), std::string::npos) << error;
        EXPECT_EQ(read.appIdentifier, "kept") << "a bad file must change nothing: " << text;
    }
}

TEST(PlatformSettingsTest, LaterLayerWinsOnlyWhereItSetsAValue) {
    PlatformOverrides base;
    base.appIdentifier = "com.from.file";
    base.adLoadsFail = true;
    PlatformOverrides later;
    // A later false has to beat an earlier true, so the merge must go by whether a value is set,
    // not by whether it is true.
    later.adLoadsFail = false;
    later.developmentBuild = true;
    base.MergeFrom(later);
    EXPECT_EQ(base.appIdentifier, "com.from.file");
    EXPECT_EQ(base.adLoadsFail, false);
    EXPECT_EQ(base.developmentBuild, true);
    // Set in neither layer, so it must still be unset after the merge.
    EXPECT_FALSE(base.adShowsFail);
}

}  // namespace
}  // namespace engine
