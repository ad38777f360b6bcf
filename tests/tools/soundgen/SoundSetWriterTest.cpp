// Tests of the written sound set: every clip the game asks for, readable, levelled, click-free.
#include "SoundSetWriter.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace soundgen {
namespace {

namespace fs = std::filesystem;

// One row of the table below; loop chooses which length and edge rules the clip has to meet.
struct ExpectedClip {
    const char* name;
    bool loop;
};

// The names the game's code and scenes play, letter for letter.
constexpr ExpectedClip kExpectedClips[] = {
    {"event", false},
    {"get_goins", false},
    {"horse_jump", false},
    {"owl_attack", false},
    {"owl_hit", false},
    {"Eat2", false},
    {"drink", false},
    {"BtnDown", false},
    {"manDying", false},
    {"swordSwing", false},
    {"small_animal_attack", false},
    {"pig_attack", false},
    {"wolf_attack", false},
    {"big_animal_attack", false},
    {"horse_attack", false},
    {"Goat", false},
    {"big_animal_dei", false},
    {"smal_animal_die", false},
    {"soundMissionActive", false},
    {"eagle_attack", false},
    {"eagle_hit", false},
    {"eagle_death", false},
    {"wing_loop", true},
    {"wind_loop", true},
    {"ground_loop", true},
};

// A decoded clip; samples holds interleaved floats, which for a mono clip means one per frame.
struct ReadClip {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;
};

// Returns an empty clip when the file cannot be opened. ADD_FAILURE is used because GoogleTest's
// fatal assertions cannot return a value from a function; the failure is still recorded.
ReadClip ReadWithSndfile(const fs::path& path) {
    SF_INFO info{};
    // Zeroed because libsndfile expects the format field to be 0 when a file is opened for
    // reading.
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        ADD_FAILURE() << "libsndfile cannot open " << path << ": " << sf_strerror(nullptr);
        return {};
    }
    ReadClip clip{info.format, info.channels, info.samplerate,
                  std::vector<float>(static_cast<std::size_t>(info.frames * info.channels))};
    // sf_readf_float counts frames, not samples, so its result is compared with info.frames.
    // 16-bit data arrives scaled to the range -1 to 1, which the level checks below rely on.
    EXPECT_EQ(sf_readf_float(file, clip.samples.data(), info.frames), info.frames) << path;
    sf_close(file);
    return clip;
}

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns a path that does not exist yet: an old leaf is deleted, but nothing is created. The
// process id keeps parallel runs apart, and the leaves of one process share a parent, which
// clean-up removes as a whole.
fs::path FreshFolder(const std::string& leaf) {
    fs::path folder = fs::temp_directory_path() / ("quen_soundgen_" + std::to_string(getpid())) / leaf;
    fs::remove_all(folder);
    return folder;
}

// Writes the set once for the suite and reads every clip back through libsndfile.
class SoundSetWriterTest : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the suite's first test, so the tests share one written
    // set and must not change it. When writing fails, clips stays empty and SetUp stops each test
    // with the saved log.
    static void SetUpTestSuite() {
        folder = new fs::path(FreshFolder("set"));
        std::ostringstream log;
        written = WriteSoundSet(*folder, log);
        writeLog = new std::string(log.str());
        clips = new std::map<std::string, ReadClip>();
        if (!written) return;
        for (const ExpectedClip& clip : kExpectedClips) {
            (*clips)[clip.name] = ReadWithSndfile(*folder / (std::string(clip.name) + ".wav"));
        }
    }
    static void TearDownTestSuite() {
        // Removes the parent, so the "again" folder goes together with the set.
        fs::remove_all(folder->parent_path());
        delete folder;
        delete writeLog;
        delete clips;
    }
    // A fatal failure in SetUp keeps the test body from running, so no test looks up a clip that
    // was not read.
    void SetUp() override { ASSERT_TRUE(written) << *writeLog; }

    // at() throws for an unknown name, where operator[] would quietly insert an empty clip; it
    // needs a name from kExpectedClips.
    static const ReadClip& Clip(const ExpectedClip& expected) { return clips->at(expected.name); }

    static fs::path* folder;
    static std::string* writeLog;
    static std::map<std::string, ReadClip>* clips;
    static bool written;
};

fs::path* SoundSetWriterTest::folder = nullptr;
std::string* SoundSetWriterTest::writeLog = nullptr;
std::map<std::string, ReadClip>* SoundSetWriterTest::clips = nullptr;
bool SoundSetWriterTest::written = false;

// Comparing whole sets catches both a missing clip and an extra file in the folder.
TEST_F(SoundSetWriterTest, WritesExactlyTheExpectedClips) {
    std::set<std::string> expected;
    for (const ExpectedClip& clip : kExpectedClips) expected.insert(std::string(clip.name) + ".wav");
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(*folder)) found.insert(entry.path().filename().string());
    EXPECT_EQ(found, expected);
}

TEST_F(SoundSetWriterTest, EveryClipIsMonoSixteenBitAtTheGamesRate) {
    for (const ExpectedClip& expected : kExpectedClips) {
        const ReadClip& clip = Clip(expected);
        EXPECT_EQ(clip.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16) << expected.name;
        EXPECT_EQ(clip.channels, 1) << expected.name;
        EXPECT_EQ(clip.sampleRate, 44100) << expected.name;
    }
}

TEST_F(SoundSetWriterTest, OneShotsAreUnderTwoSecondsAndLoopsTwoToFour) {
    for (const ExpectedClip& expected : kExpectedClips) {
        // Dividing the sample count by 44100 gives seconds only for mono at that rate, which the
        // format test checks. A loop must therefore hold 88200 to 176400 samples.
        const double seconds = static_cast<double>(Clip(expected).samples.size()) / 44100.0;
        if (expected.loop) {
            EXPECT_GE(seconds, 2.0) << expected.name;
            EXPECT_LE(seconds, 4.0) << expected.name;
        } else {
            EXPECT_GE(seconds, 0.05) << expected.name;
            EXPECT_LT(seconds, 2.0) << expected.name;
        }
    }
}

TEST_F(SoundSetWriterTest, EveryClipPeaksNearMinusOneDecibel) {
    for (const ExpectedClip& expected : kExpectedClips) {
        float peak = 0.0f;
        for (float s : Clip(expected).samples) peak = std::max(peak, std::abs(s));
        // A peak of -1 dB is about 0.891 of full scale, and the tolerance admits roughly 0.881 to
        // 0.902. A silent clip gives minus infinity and fails.
        EXPECT_NEAR(20.0 * std::log10(peak), -1.0, 0.1) << expected.name;
    }
}

TEST_F(SoundSetWriterTest, OneShotsStartAndEndInSilence) {
    for (const ExpectedClip& expected : kExpectedClips) {
        // A loop has no silent ends; its seam is checked in the next test instead.
        if (expected.loop) continue;
        const std::vector<float>& s = Clip(expected).samples;
        // Fatal, because front() and back() on an empty vector are undefined.
        ASSERT_FALSE(s.empty()) << expected.name;
        // 1e-3 is about 32 of the 32768 steps of a 16-bit sample, so the end need not be exactly
        // zero.
        EXPECT_LE(std::abs(s.front()), 1e-3f) << expected.name;
        EXPECT_LE(std::abs(s.back()), 1e-3f) << expected.name;
    }
}

TEST_F(SoundSetWriterTest, LoopsRunFromTheirLastSampleIntoTheirFirstWithoutAJump) {
    // Played round, the seam is one more pair of neighbours: its step must look like the steps
    // just before and after it, or the loop ticks once a lap.
    constexpr std::size_t kAround = 32;
    // Two 16-bit steps of slack, so that rounding alone cannot fail a loop whose neighbouring
    // samples barely move.
    constexpr float kOneStep = 2.0f / 32768.0f;
    for (const ExpectedClip& expected : kExpectedClips) {
        if (!expected.loop) continue;
        const std::vector<float>& s = Clip(expected).samples;
        // Keeps the indexing in bounds and the two windows apart: the first uses samples 0 to 32,
        // the second the last 33, so 66 samples are the least that hold both.
        ASSERT_GT(s.size(), 2 * kAround + 1) << expected.name;
        float nearby = 0.0f;
        for (std::size_t i = 1; i <= kAround; ++i) {
            nearby = std::max(nearby, std::abs(s[i] - s[i - 1]));
            nearby = std::max(nearby, std::abs(s[s.size() - i] - s[s.size() - i - 1]));
        }
        // The seam may be up to twice the largest step nearby. With nearby at 0.01, a jump of 0.02
        // passes and one of 0.03 fails.
        EXPECT_LE(std::abs(s.front() - s.back()), 2.0f * nearby + kOneStep) << expected.name;
    }
}

// The second set is written in the same process, so the output must not depend on the clock or on
// state left by the first write.
TEST_F(SoundSetWriterTest, WritingAgainGivesTheSameBytes) {
    const fs::path again = FreshFolder("again");
    std::ostringstream log;
    ASSERT_TRUE(WriteSoundSet(again, log)) << log.str();
    for (const ExpectedClip& clip : kExpectedClips) {
        const std::string file = std::string(clip.name) + ".wav";
        // Comparing inside EXPECT_TRUE keeps whole binary files out of the failure message, which
        // EXPECT_EQ would print.
        EXPECT_TRUE(FileBytes(*folder / file) == FileBytes(again / file)) << file << " changed between runs";
    }
}

TEST(SoundSetWriterFailureTest, ReportsAFolderThatCannotBeCreated) {
    // The blocker is a regular file, so a folder beneath it cannot be made. Only its parent is
    // created first, since FreshFolder creates nothing.
    const fs::path blocker = FreshFolder("blocker");
    fs::create_directories(blocker.parent_path());
    std::ofstream(blocker) << "a file where the folder should go";
    std::ostringstream log;
    EXPECT_FALSE(WriteSoundSet(blocker / "sound", log));
    EXPECT_NE(log.str().find("cannot create"), std::string::npos) << log.str();
    // This is the folder shared by the whole process. GoogleTest finishes one suite before it
    // starts another, so the fixture's set is not in use now.
    fs::remove_all(blocker.parent_path());
}

}  // namespace
}  // namespace soundgen
