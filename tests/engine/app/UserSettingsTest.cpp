// settings.json: the audio and graphics sections, read with defaults and rewritten around other keys.
#include "engine/app/UserSettings.h"
#include "engine/core/Reflect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace quentest {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// Drives ReadUserSettings and WriteUserSettings against a real settings.json in a temporary
// directory named after the process id, so test processes running side by side do not share it.
// Tests within one process do share the path, which is why the constructor empties the directory
// and a test begins with no file at all. A test writes raw JSON, calls the reader or writer, then
// checks the settings struct, the error text, the bytes on disk or the file mode.
class UserSettingsTest : public ::testing::Test {
protected:
    UserSettingsTest() : dir(fs::temp_directory_path() / ("quenmoor-settings-" + std::to_string(getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.json").string();
    }
    ~UserSettingsTest() override { fs::remove_all(dir); }

    // The stream is a temporary that closes at the semicolon, so the text is on disk before the
    // next call opens the file. Writing over an existing file replaces its text but keeps its
    // mode.
    void Write(const std::string& text) { std::ofstream(path) << text; }
    std::string Read() const {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path dir;
    std::string path;
};

TEST_F(UserSettingsTest, AMissingFileOrKeyKeepsTheDefaults) {
    UserSettings settings;
    std::string error;
    // Nothing has been written yet, so this read meets a missing file and must report success, not
    // an error.
    EXPECT_TRUE(ReadUserSettings(path, settings, error)) << error;
    Write(R"({"appIdentifier": "com.x", "graphics": {"shadows": false}})");
    EXPECT_TRUE(ReadUserSettings(path, settings, error)) << error;
    EXPECT_FALSE(settings.shadows);
    EXPECT_EQ(settings.quality, GraphicsQuality::Medium);
    EXPECT_FLOAT_EQ(settings.masterVolume, 1.0f);
    EXPECT_FALSE(settings.fullscreen);
}

TEST_F(UserSettingsTest, ReadsEveryKeyAndClampsTheVolume) {
    // The volume lies above the range on purpose: 1.7 must come back as 1.0.
    Write(
        R"({"audio": {"masterVolume": 1.7}, "graphics": {"quality": "high", "shadows": false, "fullscreen": true}})");
    UserSettings settings;
    std::string error;
    ASSERT_TRUE(ReadUserSettings(path, settings, error)) << error;
    EXPECT_FLOAT_EQ(settings.masterVolume, 1.0f);
    EXPECT_EQ(settings.quality, GraphicsQuality::High);
    EXPECT_FALSE(settings.shadows);
    EXPECT_TRUE(settings.fullscreen);
    // Draw distance follows from the quality level, while shadows come from the player's own
    // switch: here quality is high and shadows are still off.
    EXPECT_FLOAT_EQ(ToRenderQuality(settings).drawDistance, DrawDistance(GraphicsQuality::High));
    EXPECT_FALSE(ToRenderQuality(settings).shadows);
}

TEST_F(UserSettingsTest, BadValuesNameTheFileAndKey) {
    // Each row pairs a file's text with a fragment the error must contain; nested keys are
    // reported as section.key.
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"audio": 3})", "audio: expected an object"},
        {R"({"audio": {"masterVolume": "loud"}})", "audio.masterVolume"},
        {R"({"graphics": {"quality": "ultra"}})", "graphics.quality"},
        {R"({"graphics": {"shadows": 1}})", "graphics.shadows"},
    };
    for (const auto& c : cases) {
        Write(c.text);
        UserSettings settings;
        std::string error;
        EXPECT_FALSE(ReadUserSettings(path, settings, error)) << c.text;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.key), std::string::npos) << error;
    }
}

TEST_F(UserSettingsTest, WritingKeepsThePlatformsKeysAndTheSecretsPermissions) {
    // The file starts with keys outside the audio and graphics sections, which must survive, and
    // with quality "low", which must be replaced by "high".
    Write(R"({"appIdentifier": "com.brackenholt.quenmoor", "developmentBuild": false,
              "ads": {"sdkKey": "s3cret", "loadsFail": true}, "graphics": {"quality": "low"}})");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    UserSettings settings;
    settings.masterVolume = 0.25f;
    settings.quality = GraphicsQuality::High;
    settings.shadows = false;
    std::string error;
    ASSERT_TRUE(WriteUserSettings(path, settings, error)) << error;

    const Json doc = Json::parse(Read());
    EXPECT_EQ(doc["appIdentifier"], "com.brackenholt.quenmoor");
    EXPECT_EQ(doc["developmentBuild"], false);
    EXPECT_EQ(doc["ads"]["sdkKey"], "s3cret");
    EXPECT_EQ(doc["ads"]["loadsFail"], true);
    EXPECT_EQ(doc["graphics"]["quality"], "high");
    EXPECT_EQ(doc["graphics"]["shadows"], false);
    EXPECT_FLOAT_EQ(doc["audio"]["masterVolume"].get<float>(), 0.25f);
    // The mask keeps the nine read, write and execute bits, so special mode bits do not take part
    // in the comparison.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // Counts directory entries: one is settings.json itself, and a leftover temporary would make
    // it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary left";

    UserSettings back;
    ASSERT_TRUE(ReadUserSettings(path, back, error)) << error;
    EXPECT_EQ(back.quality, GraphicsQuality::High);
    EXPECT_FLOAT_EQ(back.masterVolume, 0.25f);
}

TEST_F(UserSettingsTest, ANewFileIsTheOwnersAloneAndABrokenOneIsLeftAlone) {
    std::string error;
    ASSERT_TRUE(WriteUserSettings(path, UserSettings{}, error)) << error;
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // Text that does not parse cannot be merged with, so the write must fail and the old bytes
    // must stay.
    Write("{ not json");
    EXPECT_FALSE(WriteUserSettings(path, UserSettings{}, error));
    EXPECT_NE(error.find("left as it is"), std::string::npos) << error;
    EXPECT_EQ(Read(), "{ not json");
}

TEST_F(UserSettingsTest, WritingMakesAnOpenFileTheOwnersAloneWhateverTheUmask) {
    // With a umask of 0 the system strips no bits from new files, so the owner-only mode has to
    // come from the writer itself. The umask belongs to the whole process, hence the saved value
    // put back after the loop.
    const mode_t umaskBefore = ::umask(0);
    // Here perms::none stands for "no file beforehand"; the other two are modes 0644 and 0666.
    for (const fs::perms open :
         {fs::perms::none,
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write |
              fs::perms::others_read | fs::perms::others_write}) {
        // The previous round left an owner-only file; removing it lets this round start from its
        // own mode.
        fs::remove(path);
        if (open != fs::perms::none) {
            Write(R"({"ads": {"sdkKey": "s3cret"}})");
            fs::permissions(path, open);
        }
        std::string error;
        ASSERT_TRUE(WriteUserSettings(path, UserSettings{}, error)) << error;
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << "mode before: " << static_cast<int>(open);
    }
    ::umask(umaskBefore);
}

}  // namespace
}  // namespace quentest
