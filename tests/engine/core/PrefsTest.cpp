// Preference store: defaults, atomic saves, and recovery from a corrupt file.
#include "tests/common/SceneFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quentest {
namespace {

namespace fs = std::filesystem;
using engine::Prefs;

class PrefsTest : public SceneFixture {
protected:
    fs::path dir =
        fs::temp_directory_path() / ("quen-prefs-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override {
        Prefs::Close();
        fs::remove_all(dir);
    }
    void Write(const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(dir / "prefs.json") << text;
    }
};

TEST_F(PrefsTest, AbsentKeysReadAsTheDefaultAndSavedKeysSurviveReopening) {
    Prefs::Open(dir.string());
    EXPECT_EQ(Prefs::GetInt("LevelDone", 7), 7);
    EXPECT_FALSE(Prefs::HasKey("LevelDone"));
    Prefs::SetInt("LevelDone", 3);
    Prefs::SetInt("xpCurrency", -5);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Open(dir.string());
    EXPECT_EQ(Prefs::GetInt("LevelDone"), 3);
    EXPECT_EQ(Prefs::GetInt("xpCurrency"), -5);
    Prefs::DeleteKey("LevelDone");
    EXPECT_FALSE(Prefs::HasKey("LevelDone"));
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
}

TEST_F(PrefsTest, SaveKeepsThePreviousFileAsBackup) {
    Prefs::Open(dir.string());
    Prefs::SetInt("a", 1);
    Prefs::Save();
    Prefs::SetInt("a", 2);
    Prefs::Save();
    std::ifstream backup(dir / "prefs.json.bak");
    std::string text((std::istreambuf_iterator<char>(backup)), {});
    EXPECT_NE(text.find("1"), std::string::npos);
}

TEST_F(PrefsTest, CorruptFileIsKeptAsideWithOneWarningAndTheStoreStartsEmpty) {
    const std::string cases[] = {"{not json", R"({"a": "text"})", R"({"a": 99999999999})", "[1,2]"};
    for (const std::string& text : cases) {
        fs::remove_all(dir);
        Write(text);
        engine::Log::Clear();
        Prefs::Open(dir.string());
        EXPECT_TRUE(Prefs::All().empty()) << text;
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 1) << text;
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename().string().rfind("prefs.corrupt-", 0) == 0) {
                ++aside;
                std::ifstream in(entry.path());
                EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), text);
            }
        }
        EXPECT_EQ(aside, 1) << text;
        EXPECT_FALSE(fs::exists(dir / "prefs.json"));
    }
}

TEST_F(PrefsTest, WithoutAFolderTheStoreLivesInMemory) {
    Prefs::SetInt("k", 1);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Prefs::GetInt("k"), 1);
}

}  // namespace
}  // namespace quentest
