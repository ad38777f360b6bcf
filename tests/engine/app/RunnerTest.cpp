// The headless runner: script parsing, timed commands and the dump.
#include "tests/engine/app/FixtureRun.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/app/Script.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace quentest {
namespace {

using namespace engine;

// Tests the runner from the outside in: script text becomes a list of commands, command-line
// arguments become options, and whole runs on fixture scenes give a report and a dump. Failures
// are checked by message as well as by result, because a script's author has only that text to go
// by. Tests that run a scene hold an AssetRootGuard, since the runner changes the asset root for
// the whole process.
TEST(ScriptTest, BadLinesNameTheirLineNumber) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"axis Horizontal 1\nfly away\n", "s.script:2: unknown command \"fly\""},
        {"\n\nat x axis Horizontal 1", "s.script:3: \"at\" needs a number"},
        {"button press Jump", "s.script:1: \"button\" cannot \"press\""},
        {"touch down 0 10", "s.script:1: \"touch\" takes 4 arguments"},
        {"move A 1 two 3", "s.script:1: \"move\" needs numbers"},
        {"set A/B.c {oops", "s.script:1: not a JSON value"},
        {"set A/B.c", "s.script:1: \"set\" needs a JSON value"},
        {"click \"A/B", "s.script:1: unterminated quote"},
        {"frame 0 load game", "s.script:1: frames count from 1"},
        {"frame 1e30 load game", "s.script:1: a frame is a whole number, got \"1e30\""},
        {"frame 2.5 load game", "s.script:1: a frame is a whole number"},
        {"timescale 1e30", "s.script:1: time scale must be from 0 to 100"},
        {"timescale -1", "s.script:1: time scale must be from 0 to 100"},
        {"axis Horizontal nan", "s.script:1: \"axis\" needs numbers"},
        {"touch down 1e30 10 10", "s.script:1: a touch id is a whole number from 0 to 1000"},
        {"touch down 0.5 10 10", "s.script:1: a touch id is a whole number"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(ParseScript(c.text, "s.script", commands, error)) << c.text;
        // rfind from position 0 tests for a prefix, so a row may give just the start of a message.
        // The 2.5 row leaves out the part that quotes the value, which the 1e30 row spells out.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(ScriptTest, ParsesTimingQuotingJsonAndComments) {
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(ParseScript(
        "# c\nat 1.5 click \"Canvas/Pause Button\"  # tap\nframe 4 call G/G.ChangeState \"Pause\"\n"
        "dump G/G.x\nat 2 dump G/G.x\n",
        "s", commands, error))
        << error;
    // Five lines give four commands: the first is nothing but a comment, and the comment after the
    // click is dropped too.
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].when, ScriptCommand::When::AtTime);
    EXPECT_DOUBLE_EQ(commands[0].time, 1.5);
    // The quotes are removed and the space inside them does not split the argument.
    EXPECT_EQ(commands[0].args[0], "Canvas/Pause Button");
    EXPECT_EQ(commands[1].frame, 4);
    // The JSON part is the raw rest of the line, leading space and quotes included.
    EXPECT_EQ(commands[1].json, " \"Pause\"");
    // A command with no time or frame of its own waits for the end of the run.
    EXPECT_EQ(commands[2].when, ScriptCommand::When::End);
    EXPECT_EQ(commands[3].when, ScriptCommand::When::AtTime);
}

TEST(RunnerTest, RunsTheScriptAndDumpsRequestedFields) {
    // Declared before the runner, so it is destroyed after it and the old root comes back once the
    // runner is gone.
    const AssetRootGuard keepRoot;
    HeadlessRunner runner(FixtureOptions("walk", "walk.script"));
    RunReport report;
    ASSERT_TRUE(runner.Run(report)) << report.error;
    const Json dump = runner.DumpDocument(report);
    // The fixture options ask for one second, which makes 60 frames of 1/60 s.
    EXPECT_EQ(dump["frames"], 60);
    // A dump made at a set time carries that time in its key, so it stands beside the final value
    // of the same field and does not overwrite it.
    EXPECT_EQ(dump["fields"]["Walker/Eye/Transform.position@0.25"], Json::parse("[0.0, 1.5, 0.0]"));
    EXPECT_EQ(dump["fields"]["Walker/Eye/Transform.position"], Json::parse("[10.0, 0.5, 0.0]"));
    EXPECT_NEAR(dump["fields"]["Walker/Transform.eulerAngles[1]"].get<double>(), 90.0, 1e-3);
    EXPECT_TRUE(dump["prefs"].is_object());
    EXPECT_TRUE(dump["log"].is_array());
}

TEST(RunnerTest, AMissingSceneOrBadAddressFailsTheRun) {
    const AssetRootGuard keepRoot;
    HeadlessRunner missing(FixtureOptions("nowhere"));
    RunReport report;
    EXPECT_FALSE(missing.Run(report));
    EXPECT_NE(report.error.find("nowhere"), std::string::npos);
}

TEST(RunnerTest, FieldPathsAndScriptFilesThatLeadNowhereAreErrors) {
    // The index of 23 digits does not fit in 64 bits and must be reported as a missing member like
    // any other bad index. The null script marks the case where the script path is the folder
    // itself.
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"dump Walker/Transform.position[x]", "no member \"[x]\" in Transform.position"},
        {"dump Walker/Transform.position[99999999999999999999999]", "no member \"[9999"},
        {"dump Walker/Transform.position[3]", "no member \"[3]\""},
        {"dump Walker/Transform.position[]", "no member \"[]\""},
        {nullptr, "is a folder, not a file"},
    };
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("runner-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const auto& c : cases) {
        // Inside the loop, so the root is restored after each run and the next case does not start
        // from the fixtures.
        const AssetRootGuard keepRoot;
        RunnerOptions options = FixtureOptions("walk");
        options.frames = 2;
        options.scriptFile = dir.string();
        if (c.script) {
            options.scriptFile = (dir / "s.script").string();
            // The stream is a temporary, closed at the end of this statement, so the text is on
            // disk before the runner opens the file.
            std::ofstream(options.scriptFile) << c.script << "\n";
        }
        HeadlessRunner runner(options);
        RunReport report;
        EXPECT_FALSE(runner.Run(report)) << c.error;
        EXPECT_NE(report.error.find(c.error), std::string::npos) << report.error;
    }
    std::filesystem::remove_all(dir);
}

TEST(RunnerOptionsTest, RejectsBadValues) {
    // A row is the program name, an option and its value. 1e18 and its long form are the same
    // whole number, so both spellings must be refused for size, while "2x" must be refused for
    // what follows the digit.
    const char* cases[][3] = {
        {"sim", "--dt", "0"},         {"sim", "--size", "12"},
        {"sim", "--what", "1"},       {"sim", "--frames", "1e30"},
        {"sim", "--frames", "nan"},   {"sim", "--frames", "0.5"},
        {"sim", "--frames", "1e18"},  {"sim", "--frames", "1000000000000000000"},
        {"sim", "--frames", "-3"},    {"sim", "--dt", "1e-12"},
        {"sim", "--dt", "1e6"},       {"sim", "--dt", "nan"},
        {"sim", "--dt", "inf"},       {"sim", "--seconds", "1e30"},
        {"sim", "--seconds", "-inf"}, {"sim", "--seed", "-1"},
        {"sim", "--seed", "2x"},
    };
    for (auto& c : cases) {
        RunnerOptions options;
        std::string error;
        bool help = false;
        char* argv[] = {const_cast<char*>(c[0]), const_cast<char*>(c[1]), const_cast<char*>(c[2])};
        EXPECT_FALSE(ParseRunnerOptions(3, argv, options, error, help)) << c[1];
        EXPECT_FALSE(error.empty());
    }
}

TEST(RunnerOptionsTest, VersionAnswersWithoutReadingFurther) {
    RunnerOptions options;
    std::string error;
    bool help = false;
    // "--what" is an unknown option that fails in the test above. Here it must go unread, because
    // "--version" comes first and ends the parsing.
    char* argv[] = {const_cast<char*>("sim"), const_cast<char*>("--version"), const_cast<char*>("--what")};
    EXPECT_TRUE(ParseRunnerOptions(3, argv, options, error, help)) << error;
    EXPECT_TRUE(options.version);
    EXPECT_FALSE(help);
}

}  // namespace
}  // namespace quentest
