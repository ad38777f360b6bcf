// Decoding sound files and the clip table by name.
#include "tests/engine/audio/SoundFiles.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Assets.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quentest {
namespace {

// Checks decoding through LoadAudioFile and lookup by name through AudioClips::Find, using tones
// that the fixture and the tests write to a temporary asset folder. Lookups that fail give a null
// pointer and a logged warning. The last test uses no fixture, so it reads the asset root as it is
// set outside these fixtures and tries the files in its sound folder.
class AudioClipsTest : public AudioFixture {};

TEST_F(AudioClipsTest, DecodesRateChannelsAndLength) {
    WriteTone(root / "sound" / "chord.wav", 0.5f, 22050, 2);
    engine::AudioClip clip;
    std::string error;
    ASSERT_TRUE(engine::LoadAudioFile((root / "sound" / "chord.wav").string(), clip, error)) << error;
    EXPECT_EQ(clip.name, "chord");
    EXPECT_EQ(clip.sampleRate, 22050);
    EXPECT_EQ(clip.channels, 2);
    // Frames count moments in time, not single samples: 0.5 s at 22050 Hz is 11025 frames, though
    // two channels make 22050 samples.
    EXPECT_EQ(clip.frames(), 11025u);
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
}

TEST_F(AudioClipsTest, FindsClipsByStemOnceAndAMissingOneIsOneWarning) {
    const engine::AudioClip* beep = engine::AudioClips::Find("beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_FLOAT_EQ(beep->length(), 1.0f);
    // The same pointer shows that the second lookup reuses the loaded clip.
    EXPECT_EQ(engine::AudioClips::Find("beep"), beep);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(engine::AudioClips::Find("nothing"), nullptr);
    EXPECT_EQ(CountLogged("Audio clip \"nothing\" is silent"), 1);
}

TEST_F(AudioClipsTest, AFileThatIsNoSoundIsSilentWithAWarningNamingIt) {
    std::ofstream(root / "sound" / "junk.wav") << "this is not a sound file";
    EXPECT_EQ(engine::AudioClips::Find("junk"), nullptr);
    EXPECT_TRUE(Logged("junk.wav"));
}

TEST(GameSoundsTest, EveryClipFileInTheAssetFolderLoads) {
    const std::filesystem::path folder = engine::Assets::PathOf("sound");
    // The directory test has to come first, because is_empty throws on a path that does not exist.
    if (!std::filesystem::is_directory(folder) || std::filesystem::is_empty(folder))
        GTEST_SKIP() << "no sounds generated yet";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        engine::AudioClip clip;
        std::string error;
        EXPECT_TRUE(engine::LoadAudioFile(entry.path().string(), clip, error)) << error;
        EXPECT_GT(clip.length(), 0.0f) << entry.path();
    }
}

}  // namespace
}  // namespace quentest
