// Clip sets read from model files: errors that name the file and key, caching, and the game's models.
#include "tests/common/SceneFixture.h"

#include "engine/anim/ClipSetLoader.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quentest {
namespace {

using engine::ClipSet;
using engine::Json;
using engine::WrapMode;

// Checks clip sets at three levels: ReadClipSet on JSON written in the tests, ClipSets::ForModel
// with its cache, and the game's model files read one by one from disk. The asset root outlives a
// test, so the teardown sets it back to the game's assets after the test that moves it to the
// fixtures. The two parameterized suites do not use this fixture: one needs no assets, and the
// other asks for models by name and so relies on the root pointing at the game's assets.
class ClipSetLoaderTest : public SceneFixture {
protected:
    void TearDown() override { engine::Assets::SetRoot(QUEN_ASSETS_DIR_FOR_TESTS); }
};

TEST_F(ClipSetLoaderTest, ReadsNamesLengthsAndWrapModesAndIgnoresTheRenderersKeys) {
    ClipSet set;
    std::string error;
    // "bite" has no wrap key and must come out as Once, so that is the default. "parts" and
    // "poses" stand for keys the loader has no use for; they must not make it fail.
    ASSERT_TRUE(engine::ReadClipSet(Json::parse(R"({"parts": [1, 2], "poses": {}, "clips": [
      {"name": "walk", "length": 0.8, "wrap": "loop"}, {"name": "bite", "length": 0.5},
      {"name": "death", "length": 1.2, "wrap": "clamp"}]})"),
                                    "Fox.json", set, error))
        << error;
    // A wrong count ends the test here, before the lines below follow the pointers from Find,
    // which gives null for a name it does not have.
    ASSERT_EQ(set.clips.size(), 3u);
    EXPECT_EQ(set.Find("walk")->wrap, WrapMode::Loop);
    EXPECT_EQ(set.Find("bite")->wrap, WrapMode::Once);
    EXPECT_EQ(set.Find("death")->wrap, WrapMode::ClampForever);
    EXPECT_FLOAT_EQ(set.Find("death")->length, 1.2f);
    EXPECT_EQ(set.Find("run"), nullptr);
}

// One malformed document and the message it must give. The name becomes part of the test's name,
// so it must be unique and hold only letters, digits and underscores, as GoogleTest requires.
struct BadClips {
    const char* name;
    const char* json;
    const char* error;
};

class BadClipSetTest : public ::testing::TestWithParam<BadClips> {};

// The message is compared whole, so any change of wording in the loader shows up here. The set
// must be empty after a failure even when earlier clips were good: in the "Twice" case clips[0] is
// valid, yet the error at clips[1] must leave nothing behind.
TEST_P(BadClipSetTest, FailsNamingTheFileAndTheKey) {
    ClipSet set;
    std::string error;
    EXPECT_FALSE(engine::ReadClipSet(Json::parse(GetParam().json), "Fox.json", set, error));
    EXPECT_EQ(error, GetParam().error);
    EXPECT_TRUE(set.clips.empty());
}

// Indexes in the messages count from 0, so the second "a" of the duplicate case is clips[1]. The
// lambda at the end turns the name of a row into the test's suffix, in place of a bare number.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadClipSetTest,
    ::testing::Values(
        BadClips{"NotAnArray", R"({"clips": {}})", "Fox.json: clips: must be an array"},
        BadClips{"NoName", R"({"clips": [{"length": 1}]})", "Fox.json: clips[0].name: is missing"},
        BadClips{"TextLength", R"({"clips": [{"name": "a", "length": "long"}]})",
                 "Fox.json: clips[0].length: must be a number"},
        BadClips{"ZeroLength", R"({"clips": [{"name": "a", "length": 0}]})",
                 "Fox.json: clips[0].length: must be above 0"},
        BadClips{"UnknownWrap", R"({"clips": [{"name": "a", "length": 1, "wrap": "pingpong"}]})",
                 "Fox.json: clips[0].wrap: must be once, loop or clamp, not \"pingpong\""},
        BadClips{"Twice", R"({"clips": [{"name": "a", "length": 1}, {"name": "a", "length": 2}]})",
                 "Fox.json: clips[1].name: clip \"a\" is listed twice"},
        BadClips{"NotAnObject", R"([1])", "Fox.json: top level: must be an object"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ClipSetLoaderTest, EachFileIsReadOnceAndABrokenOneIsOneErrorLineAndNoClips) {
    engine::Assets::SetRoot(QUEN_TEST_ASSETS);
    const ClipSet& bird = engine::ClipSets::ForModel("Bird");
    // Comparing addresses, not contents, shows that the second call returns the cached set and not
    // an equal one read again.
    EXPECT_EQ(&bird, &engine::ClipSets::ForModel("Bird"));
    EXPECT_EQ(bird.clips.size(), 3u);
    // Asking three times shows that failures are remembered as well: if a failed model were read
    // again on every request, the counts below would be 3 and not 1.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(engine::ClipSets::ForModel("Broken").clips.empty());
        EXPECT_TRUE(engine::ClipSets::ForModel("Missing").clips.empty());
    }
    EXPECT_EQ(CountLogged("Broken.json: clips[0].wrap"), 1);
    EXPECT_EQ(CountLogged("Missing.json: cannot open file"), 1);
}

// Reads the files directly and not through ForModel, because ForModel turns a broken file into an
// empty set, while here the error text is wanted in the failure message.
TEST_F(ClipSetLoaderTest, EveryModelOfTheGameLoads) {
    const std::filesystem::path folder = engine::Assets::PathOf("models");
    int models = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        ++models;
        Json doc;
        std::string error;
        ClipSet set;
        // An unreadable file ends the test, since there is no document to go on with. A file that
        // reads but has bad clips is reported and the loop goes on, so one run can list several of
        // them.
        ASSERT_TRUE(engine::SceneBuilder::ReadJsonFile(entry.path().string(), doc, error)) << error;
        EXPECT_TRUE(engine::ReadClipSet(doc, entry.path().string(), set, error)) << error;
    }
    // Without this, an empty folder would pass with nothing checked.
    EXPECT_GT(models, 0);
}

// A model and the clips it must have. The model's name is also the test's suffix, so a model gets
// one row, and a new clip is added to the existing row.
struct NeededClips {
    const char* model;
    std::vector<std::string> clips;
};

class GameModelClipsTest : public ::testing::TestWithParam<NeededClips> {};

// The clips that game code plays by name on each model.
TEST_P(GameModelClipsTest, HasEveryClipTheGamePlays) {
    // A model that fails to load gives an empty set here, so it shows up as one failure for each
    // clip in its row: five for "Owl".
    const ClipSet& set = engine::ClipSets::ForModel(GetParam().model);
    for (const std::string& clip : GetParam().clips)
        EXPECT_NE(set.Find(clip), nullptr) << GetParam().model << ": " << clip;
}

// The names are looked up exactly as written, odd spellings such as "Idlle" included. Tidying one
// here without changing the model's data and the code that plays it would break the match.
INSTANTIATE_TEST_SUITE_P(
    Models, GameModelClipsTest,
    ::testing::Values(NeededClips{"Owl",
                                  {"Owl_Flying_Wing_Beat_Slow", "Owl_Flying_Wing_Beat_Fast_Wing",
                                   "Owl_Flying_Landing", "Owl_Flying_Glide", "getHit"}},
                      NeededClips{"Stag", {"walk", "run", "idle1", "hornAttack2", "death"}},
                      NeededClips{"Fox", {"walk", "run", "idle1", "bite", "death"}},
                      NeededClips{"Boar", {"walk", "run", "idle", "attack1", "death"}},
                      NeededClips{"Wolf", {"walk", "run", "idleLookAround", "standBite", "death"}},
                      NeededClips{"Bear", {"walk", "run", "idle4Legs", "4LegsBiteAttack", "4LegsDeath"}},
                      NeededClips{"Horse", {"Trot", "Gallop", "Idle03", "Attack01", "Death"}},
                      NeededClips{"Snake", {"move", "idle", "attack", "die"}},
                      NeededClips{"Rat", {"move", "idle", "die"}},
                      NeededClips{"Rabbit", {"run", "hop", "idle1", "death"}},
                      NeededClips{"Chicken", {"walk", "run", "idleEat", "death"}},
                      NeededClips{"Goat", {"walk", "run", "idleBreathe", "ramAttack", "death"}},
                      NeededClips{"Man", {"walk2", "run", "idle", "idlefight", "attack1", "die"}},
                      NeededClips{"Eagle", {"fly", "Death"}},
                      NeededClips{"Villager", {"Idlle", "Idle01", "kopito", "idle"}}),
    [](const auto& test) { return std::string(test.param.model); });

}  // namespace
}  // namespace quentest
