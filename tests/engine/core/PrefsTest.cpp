// Preference store: defaults, atomic saves, recovery from a corrupt file, one writer per folder.
#include "tests/common/SceneFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sys/file.h>
#include <unistd.h>

namespace quentest {
namespace {

namespace fs = std::filesystem;
using engine::Prefs;

class PrefsTest : public SceneFixture {
protected:
    // The process id and the test name make the folder unique, so tests running side by side in
    // several processes do not touch each other's files.
    fs::path dir =
        fs::temp_directory_path() / ("quen-prefs-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::remove_all(dir); }
    // The store is reached through static functions and outlives the fixture, so it is closed
    // before its folder goes. Otherwise the next test would start with this one's store open.
    void TearDown() override {
        Prefs::Close();
        fs::remove_all(dir);
    }
    void Write(const std::string& text) {
        fs::create_directories(dir);
        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file before a test opens the store.
        std::ofstream(dir / "prefs.json") << text;
    }
    // A file that cannot be opened reads as an empty string.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
};

TEST_F(PrefsTest, AbsentKeysReadAsTheDefaultAndSavedKeysSurviveReopening) {
    Prefs::Open(dir.string());
    EXPECT_EQ(Prefs::GetInt("LevelDone", 7), 7);
    EXPECT_FALSE(Prefs::HasKey("LevelDone"));
    Prefs::SetInt("LevelDone", 3);
    Prefs::SetInt("xpCurrency", -5);
    ASSERT_TRUE(Prefs::Save());
    // Opening again makes the store read the folder afresh, so the values below must come from
    // what Save wrote.
    Prefs::Open(dir.string());
    EXPECT_EQ(Prefs::GetInt("LevelDone"), 3);
    EXPECT_EQ(Prefs::GetInt("xpCurrency"), -5);
    Prefs::DeleteKey("LevelDone");
    EXPECT_FALSE(Prefs::HasKey("LevelDone"));
    // Save must leave no temporary file behind in the folder.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(PrefsTest, SaveKeepsThePreviousFileAsBackup) {
    Prefs::Open(dir.string());
    Prefs::SetInt("a", 1);
    Prefs::Save();
    Prefs::SetInt("a", 2);
    Prefs::Save();
    std::ifstream backup(dir / "prefs.json.bak");
    std::string text((std::istreambuf_iterator<char>(backup)), {});
    // Only the first save wrote a 1, so finding that digit shows that the backup holds the state
    // before the second save.
    EXPECT_NE(text.find('1'), std::string::npos);
}

TEST_F(PrefsTest, UnreadableKeysAreDroppedAndTheOthersKept) {
    using Values = std::map<std::string, int32_t>;
    // The flag separates text that is not a complete JSON object, from which nothing is kept, from
    // an object with one bad value, which loses just that key. Bad values are text, fractions such
    // as 2.7 and numbers outside 32 bits, such as -2147483649, one below the lowest.
    struct Case {
        std::string text;
        Values kept;
        bool wholeFileUnreadable;
    } cases[] = {
        {"{not json", {}, true},
        {"", {}, true},
        {R"({"LevelDone": 3, "coi)", {}, true},
        {"[1,2]", {}, true},
        {R"({"a": "text", "LevelDone": 3})", {{"LevelDone", 3}}, false},
        {R"({"a": 99999999999, "LevelDone": 3})", {{"LevelDone", 3}}, false},
        {R"({"a": 2.7, "LevelDone": 3})", {{"LevelDone", 3}}, false},
        {R"({"a": 18446744073709551615, "LevelDone": 3})", {{"LevelDone", 3}}, false},
        {R"({"a": -2147483649, "LevelDone": 3})", {{"LevelDone", 3}}, false},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        Write(c.text);
        // The log is emptied in each round so that the count of exactly one warning belongs to
        // this case.
        engine::Log::Clear();
        Prefs::Open(dir.string());
        EXPECT_EQ(Prefs::All(), c.kept) << c.text;
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 1) << c.text;
        if (!c.wholeFileUnreadable) {
            EXPECT_TRUE(Logged("dropped \"a\"")) << c.text;
        }
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename().string().rfind("prefs.corrupt-", 0) == 0) {
                ++aside;
                // The file set aside must hold the original text unchanged, also when only one key
                // was dropped.
                EXPECT_EQ(Read(entry.path()), c.text);
            }
        }
        EXPECT_EQ(aside, 1) << c.text;
        // An unreadable file is gone from its place after Open, while a partly readable one stays
        // there beside its copy.
        EXPECT_EQ(fs::exists(dir / "prefs.json"), !c.wholeFileUnreadable) << c.text;
    }
    // The whole 32-bit range is good.
    fs::remove_all(dir);
    Write(R"({"low": -2147483648, "high": 2147483647})");
    engine::Log::Clear();
    Prefs::Open(dir.string());
    EXPECT_EQ(Prefs::GetInt("low"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Prefs::GetInt("high"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0);
}

TEST_F(PrefsTest, AnEmptyOrTruncatedFileFallsBackToTheBackupAndKeepsIt) {
    for (const std::string broken : {"", R"({"LevelDone": 4, "xpCur)"}) {
        fs::remove_all(dir);
        Write(broken);
        std::ofstream(dir / "prefs.json.bak") << R"({"LevelDone": 3, "xpCurrency": 250})";
        Prefs::Open(dir.string());
        EXPECT_EQ(Prefs::GetInt("LevelDone"), 3);
        EXPECT_EQ(Prefs::GetInt("xpCurrency"), 250);
        EXPECT_TRUE(Logged("took the keys of"));
        ASSERT_TRUE(Prefs::Save());
        Prefs::Open(dir.string());
        EXPECT_EQ(Prefs::GetInt("xpCurrency"), 250);
        // Neither broken text contains 250, so finding it here shows that Save did not replace the
        // good backup with the broken file.
        EXPECT_NE(Read(dir / "prefs.json.bak").find("250"), std::string::npos);
    }
}

TEST_F(PrefsTest, ASecondInstanceOnTheFolderKeepsItsStoreInMemory) {
    // This comes first because it also creates the folder in which the lock file is opened next.
    Write(R"({"LevelDone": 3})");
    // A flock lock belongs to the open file description, so a second open of the file within this
    // process conflicts with the store's lock just as another process would.
    const int other = ::open((dir / "prefs.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    Prefs::Open(dir.string());
    EXPECT_TRUE(Logged("is in use by another instance"));
    EXPECT_FALSE(Prefs::Persistent());
    EXPECT_EQ(Prefs::GetInt("LevelDone"), 3);
    Prefs::SetInt("LevelDone", 9);
    // Save reports success although nothing reaches the disk; the next check finds the file as it
    // was. The change lives in memory only.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Read(dir / "prefs.json"), R"({"LevelDone": 3})");
    ::close(other);
    // Closing the other descriptor released its lock, so this Open can take the folder and the
    // store writes to disk again.
    Prefs::Open(dir.string());
    EXPECT_TRUE(Prefs::Persistent());
}

// No Open is called here, and Save still has to succeed.
TEST_F(PrefsTest, WithoutAFolderTheStoreLivesInMemory) {
    Prefs::SetInt("k", 1);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Prefs::GetInt("k"), 1);
}

}  // namespace
}  // namespace quentest
