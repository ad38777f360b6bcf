// Audio sources on the null device: playing state, enabling, master volume, one-shots, devices.
#include "tests/engine/audio/SoundFiles.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::AudioSource;

// Plays sources from small generated scenes and follows isPlaying as simulated time passes. The
// Source helper wraps the given fields in a scene with one object, loads it and returns the
// component. The fixture supplies a 1 s "beep" and a 0.25 s "blip" and selects the null device, so
// playing state can be checked without a sound card. The last two tests open devices themselves,
// and the fixture returns to the null device afterwards.
class AudioSourceTest : public AudioFixture {
protected:
    // The fields are pasted into the JSON after a comma, so they must be one or more complete
    // members without a trailing comma. A scene that fails to load gives a null pointer.
    AudioSource* Source(const std::string& fields, const std::string& name = "Speaker") {
        const std::string scene = R"({"objects": [{"name": ")" + name +
                                  R"(", "components": [{"type": "AudioSource", )" + fields + "}]}]}";
        if (!Load(scene)) return nullptr;
        return Find(name)->GetComponent<AudioSource>();
    }
};

// Both times are seconds since loading. The beep lasts 1 s, so at pitch 2 it ends at 1 / 2 = 0.5 s
// and must still play at 0.45 s.
struct PitchCase {
    const char* name;
    float pitch;
    float stillPlayingAt;
    float stoppedAt;
};

class AudioPitchTest : public AudioSourceTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(AudioPitchTest, AClipPlaysForItsLengthOverPitchOfUnscaledTime) {
    const PitchCase& c = GetParam();
    AudioSource* source = Source(R"("clip": "beep", "pitch": )" + std::to_string(c.pitch));
    ASSERT_TRUE(source->isPlaying()) << "playOnAwake";
    Simulate(c.stillPlayingAt, 0.05f);
    EXPECT_TRUE(source->isPlaying());
    // The clock already stands at stillPlayingAt, so just the difference is added: 0.5 - 0.45 =
    // 0.05 s in the "Double" case.
    Simulate(c.stoppedAt - c.stillPlayingAt, 0.05f);
    EXPECT_FALSE(source->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Pitches, AudioPitchTest,
                         ::testing::Values(PitchCase{"Double", 2.0f, 0.45f, 0.5f},
                                           PitchCase{"Normal", 1.0f, 0.95f, 1.0f},
                                           PitchCase{"Half", 0.5f, 1.95f, 2.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(AudioSourceTest, AudioGoesOnWhileTheGameIsPaused) {
    AudioSource* source = Source(R"("clip": "beep")");
    // At scale 0 game time stands still, yet the 1 s clip must still end after 0.95 + 0.05 s of
    // unscaled time.
    engine::Time::SetTimeScale(0.0f);
    Simulate(0.95f, 0.05f);
    EXPECT_TRUE(source->isPlaying());
    Simulate(0.05f, 0.05f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
    AudioSource* source = Source(R"("clip": "blip", "loop": true)");
    // Three seconds is twelve times the length of "blip", so it can still be playing only by
    // looping.
    Simulate(3.0f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayStartsOverFromTheBeginning) {
    AudioSource* source = Source(R"("clip": "beep", "playOnAwake": false)");
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    Simulate(0.6f, 0.05f);
    // Restarting at 0.6 s matters: the first run would have ended at 1.0 s, but at 1.2 s the
    // second has played just 0.6 s of its 1 s.
    source->Play();
    Simulate(0.6f, 0.05f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsItAndEnablingPlaysOnAwakeAgain) {
    AudioSource* source = Source(R"("clip": "beep", "loop": true)");
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "a disabled source plays nothing";
    // No Play call is needed here: playOnAwake is on unless the scene turns it off, and it applies
    // again on enabling. The earlier Play on the disabled source had no effect.
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    // Deactivating the object silences the source even though the component itself stays enabled.
    Find("Speaker")->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MasterVolumeScalesEverySource) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Loud", "components": [{"type": "AudioSource", "clip": "beep", "volume": 1.0}]},
      {"name": "Soft", "components": [{"type": "AudioSource", "clip": "beep", "volume": 0.5}]}]})"));
    auto* loud = Find("Loud")->GetComponent<AudioSource>();
    auto* soft = Find("Soft")->GetComponent<AudioSource>();
    engine::AudioListener::SetVolume(0.5f);
    // The gain is the source's volume times the master volume: 1.0 * 0.5 = 0.5, and 0.5 * 0.5 =
    // 0.25 for the soft one.
    EXPECT_FLOAT_EQ(loud->EffectiveGain(), 0.5f);
    EXPECT_FLOAT_EQ(soft->EffectiveGain(), 0.25f);
    // A master volume above the range is held at 1.
    engine::AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    engine::AudioListener::SetVolume(0.0f);
    EXPECT_FLOAT_EQ(loud->EffectiveGain(), 0.0f);
    EXPECT_TRUE(loud->isPlaying()) << "muted is not stopped";
}

TEST_F(AudioSourceTest, OneShotsPlayOnTopAndStopEndsThem) {
    AudioSource* source = Source(R"("clip": "beep", "playOnAwake": false)");
    source->PlayOneShot("blip", 0.5f);
    source->PlayOneShot("blip");
    EXPECT_TRUE(source->isPlaying());
    Simulate(0.25f, 0.05f);
    EXPECT_FALSE(source->isPlaying()) << "one-shots never loop";
    // The clip and a one-shot now sound together, and a single Stop must end both.
    source->Play();
    source->PlayOneShot("beep");
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AMissingClipLeavesTheSourceSilentWithOneWarning) {
    AudioSource* source = Source(R"("clip": "hoot")");
    // The missing clip is asked for on awake and six more times here, yet the log may hold a
    // single warning about it.
    for (int i = 0; i < 3; ++i) {
        source->Play();
        source->PlayOneShot("hoot");
        Frames(1);
    }
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(CountLogged("Audio clip \"hoot\" is silent"), 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

TEST_F(AudioSourceTest, ADeviceThatCannotBeOpenedIsOneInformationLineAndSilence) {
    EXPECT_FALSE(engine::Audio::OpenDevice("no such sound card"));
    EXPECT_FALSE(engine::Audio::IsAudible());
    EXPECT_STREQ(engine::Audio::Device().name(), "null");
    // Asserted, not just expected, because the next line indexes the first entry.
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_EQ(engine::Log::Lines()[0].level, engine::LogLevel::Info);
    AudioSource* source = Source(R"("clip": "beep")");
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, OpenAlPlaysAndStopsOnItsSilentBackend) {
    // The fixture asks OpenAL for its null backend, so this normally opens without sound hardware;
    // where it cannot, the test is skipped.
    if (!engine::Audio::OpenDevice()) GTEST_SKIP() << "OpenAL has no device here";
    EXPECT_TRUE(engine::Audio::IsAudible());
    // At pitch 1.5 the beep lasts about 0.67 s, far longer than the three frames run below.
    AudioSource* source = Source(R"("clip": "beep", "volume": 0.5, "pitch": 1.5)");
    EXPECT_TRUE(source->isPlaying());
    Frames(3);
    EXPECT_TRUE(source->isPlaying()) << "a second of sound does not end in three frames";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot("blip");
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace quentest
