// quenmoor's command line.
#include "engine/app/WindowedOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace quentest {
namespace {

using namespace engine;

// Feeds argument lists to ParseWindowedOptions and checks the filled options, the error text and
// the help flag. Parse puts a program name in front, as in a real argv, so the tests list just the
// options themselves. The vector is taken by value, so that insertion does not touch the caller's
// list. The tests cover a full command line, the defaults, rejected values, and the two options
// that ask for information.
bool Parse(std::vector<const char*> args, WindowedOptions& out, std::string& error, bool& help) {
    args.insert(args.begin(), "quenmoor");
    return ParseWindowedOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), out, error,
                                help);
}

TEST(WindowedOptionsTest, ReadsEveryOption) {
    WindowedOptions o;
    std::string error;
    bool help = false;
    ASSERT_TRUE(Parse(
        {"--scene",  "game",     "--data-dir", "/d",           "--assets", "/a",           "--seed",
         "7",        "--size",   "800x600",    "--fullscreen", "--script", "s.script",     "--screenshot",
         "shot.png", "--frames", "5",          "--dump",       "d.json",   "--start-times"},
        o, error, help))
        << error;
    EXPECT_FALSE(help);
    EXPECT_EQ(o.scene, "game");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.scriptFile, "s.script");
    EXPECT_EQ(o.screenshotFile, "shot.png");
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.dumpFile, "d.json");
    EXPECT_TRUE(o.startTimes);
}

TEST(WindowedOptionsTest, AScreenshotWithoutAFrameCountRendersSixtyFrames) {
    WindowedOptions o;
    std::string error;
    bool help = false;
    ASSERT_TRUE(Parse({"--screenshot", "x.png"}, o, error, help)) << error;
    EXPECT_EQ(o.frames, 60);
    WindowedOptions plain;
    // An empty list leaves just the program name, so what follows are the defaults.
    ASSERT_TRUE(Parse({}, plain, error, help));
    EXPECT_EQ(plain.frames, 0) << "without options the game runs on the real clock until closed";
    EXPECT_EQ(plain.width, 1280);
    EXPECT_EQ(plain.height, 720);
}

TEST(WindowedOptionsTest, BadOptionsSayWhat) {
    // "0x10" has the right shape but splits into width 0 and height 10, and a zero size is refused
    // like "big".
    const struct {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"--size", "big"}, "--size: expected WxH, got \"big\""},
        {{"--size", "0x10"}, "--size: expected WxH"},
        {{"--frames", "-3"}, "--frames: expected a positive whole number"},
        {{"--frames", "2.5"}, "--frames: expected a positive whole number"},
        {{"--scene"}, "--scene needs a value"},
        {{"--fly"}, "unknown option \"--fly\""},
    };
    for (const auto& c : cases) {
        WindowedOptions o;
        std::string error;
        bool help = false;
        EXPECT_FALSE(Parse(c.args, o, error, help));
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test; rows may leave out the end of the message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    WindowedOptions o;
    std::string error;
    bool help = false;
    EXPECT_TRUE(Parse({"--help"}, o, error, help));
    EXPECT_TRUE(help);
}

TEST(WindowedOptionsTest, VersionAnswersWithoutReadingFurther) {
    WindowedOptions o;
    std::string error;
    bool help = false;
    // "--fly" is an error by itself, as the table above shows, so success here proves parsing
    // stopped at "--version".
    EXPECT_TRUE(Parse({"--version", "--fly"}, o, error, help)) << error;
    EXPECT_TRUE(o.version);
    EXPECT_FALSE(help);
}

}  // namespace
}  // namespace quentest
