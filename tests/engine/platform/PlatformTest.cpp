// The platform entry point: layering of project, settings file, environment and runner options.
#include "TempFolder.h"
#include "tests/common/SceneFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Project.h"
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace engine {
namespace {

using test::TempFolder;

// Calls Platform::Configure with different layers present and reads the outcome through Platform's
// getters and the engine log. Project values are the base, settings.json in the data folder
// overrides them, and the caller's options override the file; the advertising key can also come
// from the environment, which beats the file. Project, Platform and the environment are shared by
// the whole process, so the fixture sets a known start and puts things back after each test. The
// key below is a marker to search the log for.
constexpr const char* secretKey = "Qm-ads-key-never-in-a-log-0123456789";

class PlatformTest : public quentest::SceneFixture {
protected:
    void SetUp() override {
        // A key left in the environment of the test run would override the file's key and silence
        // the advertising line.
        unsetenv("QUENMOOR_ADS_KEY");
        Project::Mutable().appIdentifier = "com.from.project";
        Project::Mutable().developmentBuild = true;
    }
    void TearDown() override {
        unsetenv("QUENMOOR_ADS_KEY");
        Project::Mutable() = savedProject;
        Platform::Reset();
    }

    // Looks through lines of every level, so it can also show that a text was logged nowhere.
    static bool AnyLineHolds(const std::string& text) {
        for (const LogLine& line : Log::Lines()) {
            if (line.text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Copied while the fixture is constructed, before SetUp changes the project; TearDown restores
    // from it.
    const ProjectSettings savedProject = Project::Get();
    TempFolder data;
};

TEST_F(PlatformTest, WithoutSettingsTheProjectValuesHold) {
    // The data folder is empty here, and Configure still succeeds.
    EXPECT_TRUE(Platform::Configure(PlatformHost::Headless, data.path().string()));
    EXPECT_EQ(Platform::AppIdentifier(), "com.from.project");
    EXPECT_TRUE(Platform::IsDevelopmentBuild());
    EXPECT_FALSE(Platform::Ads().loadsFail);
    EXPECT_FALSE(Platform::Ads().showsFail);
    EXPECT_TRUE(Platform::Ads().sdkKey.empty());
}

TEST_F(PlatformTest, SettingsFileOverridesProjectAndOptionsOverrideBoth) {
    data.Write("settings.json", R"({"appIdentifier": "com.from.settings", "developmentBuild": false,
                                    "ads": {"loadsFail": true, "showsFail": true}})");
    // The options touch two values only. developmentBuild goes from true in the project to false
    // in the file and back to true; showsFail goes from true in the file to false; loadsFail and
    // the identifier keep what the file says.
    PlatformOverrides options;
    options.adShowsFail = false;
    options.developmentBuild = true;
    ASSERT_TRUE(Platform::Configure(PlatformHost::Headless, data.path().string(), options));
    EXPECT_EQ(Platform::AppIdentifier(), "com.from.settings");
    EXPECT_TRUE(Platform::IsDevelopmentBuild());
    EXPECT_TRUE(Platform::Ads().loadsFail);
    EXPECT_FALSE(Platform::Ads().showsFail);
}

TEST_F(PlatformTest, EnvironmentKeyWinsOverTheFileAndNeitherIsLogged) {
    // The file's key contains secretKey behind a prefix, so the single log search at the end of
    // the test would find either key.
    data.Write("settings.json", std::string(R"({"ads": {"sdkKey": "file-)") + secretKey + "\"}}");
    ASSERT_TRUE(Platform::Configure(PlatformHost::Headless, data.path().string()));
    EXPECT_EQ(Platform::Ads().sdkKey, std::string("file-") + secretKey);

    setenv("QUENMOOR_ADS_KEY", secretKey, 1);
    // Configuring again has to pick up the changed environment and replace the key from the first
    // call.
    ASSERT_TRUE(Platform::Configure(PlatformHost::Headless, data.path().string()));
    EXPECT_EQ(Platform::Ads().sdkKey, secretKey);
    EXPECT_FALSE(AnyLineHolds(secretKey));
}

TEST_F(PlatformTest, AdvertisingOffIsOneInformationLineAndAKeySilencesIt) {
    for (const PlatformHost host : {PlatformHost::Headless, PlatformHost::Windowed}) {
        // Cleared for each host, so the count of exactly one line covers a single Configure call.
        Log::Clear();
        ASSERT_TRUE(Platform::Configure(host, data.path().string()));
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_EQ(Log::Lines()[0].level, LogLevel::Info);
        EXPECT_TRUE(AnyLineHolds("Advertising is off"));
    }
    Log::Clear();
    // With a key present Configure must log nothing at all, not merely leave out the advertising
    // line.
    setenv("QUENMOOR_ADS_KEY", secretKey, 1);
    ASSERT_TRUE(Platform::Configure(PlatformHost::Windowed, data.path().string()));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PlatformTest, MalformedSettingsAreIgnoredWholeWithOneErrorLine) {
    const std::string file =
        data.Write("settings.json", R"({"appIdentifier": "com.half", "developmentBuild": 3})");
    EXPECT_FALSE(Platform::Configure(PlatformHost::Headless, data.path().string()));
    EXPECT_EQ(Platform::AppIdentifier(), "com.from.project");
    ASSERT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Logged(file + ": developmentBuild"));
}

TEST_F(PlatformTest, HeadlessLinksAreRecordedAndLoggedToTheEngineLog) {
    // The headless host records links without starting a desktop opener, so they can be read back
    // below.
    Platform::Configure(PlatformHost::Headless, "");
    EXPECT_TRUE(Platform::OpenURL("market://details?id=com.brackenholt.quenmoor"));
    EXPECT_FALSE(Platform::OpenURL("file:///etc/passwd"));
    EXPECT_EQ(
        Platform::Links().RecordedLinks(),
        std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.brackenholt.quenmoor"});
    EXPECT_TRUE(Logged("Opening link"));
    // The one warning belongs to the refused file link; the store link must not add another.
    ASSERT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Logged("Refused to open link \"file:///etc/passwd\""));
}

TEST_F(PlatformTest, ResetForgetsRecordedLinksAndSettings) {
    // One setting and one link are put in place first, so that Reset has something of each to
    // forget.
    PlatformOverrides options;
    options.adLoadsFail = true;
    Platform::Configure(PlatformHost::Headless, "", options);
    Platform::OpenURL("https://brackenholt.example/");
    Platform::Reset();
    EXPECT_TRUE(Platform::Links().RecordedLinks().empty());
    EXPECT_FALSE(Platform::Ads().loadsFail);
    EXPECT_EQ(Platform::Host(), PlatformHost::Headless);
}

}  // namespace
}  // namespace engine
