// Sounder: building or adopting the pool, choosing sources, what counts as playing, unknown names.
#include "tests/game/GameFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/core/Sounder.h"
#include "game/core/StaticData.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using game::Sounder;
using game::StaticData;

// Loads a pool of audio sources and checks which source each sound lands on. The clip table is
// filled before each test, LoadPool creates the pool, and Play calls are then judged by the clip
// each source holds and by IsPlaying. The two differ once a sound has ended: the source keeps its
// clip but no longer counts as playing.
class SounderTest : public GameFixture {
protected:
    void SetUp() override { StaticData::InitAudio(); }
    // The children are passed as the text of a JSON array; the default, an empty one, makes the
    // pool build its own sources.
    void LoadPool(const std::string& children = "[]", int count = 5) {
        ASSERT_TRUE(
            Load(R"({"objects": [{"name": "Pool", "components": [{"type": "Sounder", "SourcesCount": )" +
                 std::to_string(count) + "}], \"children\": " + children + "}]}"));
    }
    Sounder& pool() { return *Sounder::Instance; }
    std::string ClipOf(int index) { return pool().sources[static_cast<size_t>(index)]->clip; }
    /// Unscaled seconds the named clip plays for at pitch 1.
    static float Length(const std::string& name) { return StaticData::Audio.at(name)->length(); }
};

TEST_F(SounderTest, BuildsSourcesOneToCountThatNeitherLoopNorPlayOnEnable) {
    LoadPool();
    ASSERT_EQ(pool().sources.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        engine::AudioSource* source = pool().sources[static_cast<size_t>(i)].get();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->object().name, "Source" + std::to_string(i + 1));
        EXPECT_EQ(source->transform().parent(), &Find("Pool")->transform());
        EXPECT_FALSE(source->loop);
        EXPECT_FALSE(source->playOnAwake);
    }
}

// Two children for a count of 2 are kept, so the first is still "A". Three children for a count of
// 2 are replaced by two new sources, not trimmed.
TEST_F(SounderTest, AdoptsExactlyCountChildrenAndRebuildsAnyOtherNumber) {
    struct Case {
        std::string children;
        int count;
        std::string firstName;
    } cases[] = {
        {"[{\"name\": \"A\", \"components\": [{\"type\": \"AudioSource\"}]}, {\"name\": \"B\", "
         "\"components\": "
         "[{\"type\": \"AudioSource\"}]}]",
         2, "A"},
        {"[{\"name\": \"Unrelated\"}, {\"name\": \"Other\"}, {\"name\": \"Third\"}]", 2, "Source1"},
    };
    for (const Case& c : cases) {
        LoadPool(c.children, c.count);
        EXPECT_EQ(Find("Pool")->transform().childCount(), static_cast<size_t>(c.count));
        ASSERT_EQ(pool().sources.size(), static_cast<size_t>(c.count));
        EXPECT_EQ(pool().sources[0]->object().name, c.firstName);
    }
}

TEST_F(SounderTest, FreeSourcesFillInOrderAndASixthSoundCutsOffARandomOne) {
    LoadPool();
    // Five sounds occupy the five sources in index order, which leaves none free for the next one.
    for (const char* name : {"event", "owl_hit", "drink", "Eat2", "manDying"}) pool().Play(name);
    EXPECT_EQ(ClipOf(0), "event");
    EXPECT_EQ(ClipOf(4), "manDying");
    pool().Play("get_goins", 0.3f);
    // The source to cut off is picked at random, so the test searches them all and asks for
    // exactly one match instead of a fixed index.
    int replaced = 0;
    for (int i = 0; i < 5; ++i) {
        if (ClipOf(i) == "get_goins") {
            ++replaced;
            EXPECT_FLOAT_EQ(pool().sources[static_cast<size_t>(i)]->volume, 0.3f);
        }
    }
    EXPECT_EQ(replaced, 1);
    EXPECT_TRUE(pool().IsPlaying("get_goins"));
}

TEST_F(SounderTest, AnEndedSoundFreesItsSourceAndTheLowestFreeIndexWins) {
    LoadPool();
    pool().Play("owl_hit");
    pool().Play("wind_loop");
    // The extra 0.1 s carries the simulation safely past the end of the clip. The wind loop on
    // source 1 is still playing, so source 0 is the one reused.
    Simulate(Length("owl_hit") + 0.1f);
    EXPECT_FALSE(pool().IsPlaying("owl_hit")) << "a finished source keeps its clip but no longer counts";
    EXPECT_EQ(ClipOf(0), "owl_hit");
    pool().Play("event");
    EXPECT_EQ(ClipOf(0), "event");
    EXPECT_EQ(ClipOf(1), "wind_loop");
}

TEST_F(SounderTest, IsPlayingEndsWhenTheSourceIsTakenByAnotherClip) {
    // With a single source, the second sound has to take over the first one's source, and no
    // random choice is involved.
    LoadPool("[]", 1);
    pool().Play("wind_loop");
    EXPECT_TRUE(pool().IsPlaying("wind_loop"));
    EXPECT_FALSE(pool().IsPlaying("event"));
    pool().Play("event");
    EXPECT_FALSE(pool().IsPlaying("wind_loop"));
    EXPECT_TRUE(pool().IsPlaying("event"));
}

TEST_F(SounderTest, AnUnknownNameIsOneErrorLineAndTouchesNoSource) {
    LoadPool();
    pool().Play("event");
    // Three attempts with one name give one log line, so a sound requested over and over can't
    // flood the log.
    for (int i = 0; i < 3; ++i) {
        pool().Play("no_such_sound");
        EXPECT_FALSE(pool().IsPlaying("no_such_sound"));
    }
    EXPECT_EQ(CountLogged("Sounder: there is no sound \"no_such_sound\""), 1);
    EXPECT_EQ(ClipOf(0), "event");
    // Source 1 is the next free one, so it would hold a clip if the unknown name had claimed a
    // source.
    EXPECT_TRUE(ClipOf(1).empty());
}

TEST_F(SounderTest, ButtonSoundIsBtnDownAtFullVolume) {
    LoadPool();
    pool().PlayButtonSound();
    EXPECT_EQ(ClipOf(0), "BtnDown");
    EXPECT_FLOAT_EQ(pool().sources[0]->volume, 1.0f);
}

}  // namespace
}  // namespace quentest
