// Writing test tones with libsndfile, and the audio tests' fixture.
#include "tests/engine/audio/SoundFiles.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Assets.h"
#include "engine/core/Time.h"

#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <unistd.h>
#include <vector>

namespace quentest {

// Produces the sounds the audio tests play and sets up the engine state they run in. WriteTone
// computes a sine wave and stores it through libsndfile. The fixture's constructor creates the
// folder, writes two tones there, and only then points the asset root at it and selects the null
// device at full volume. Its destructor undoes this, since asset root, device, volume and time
// scale are global and would carry over into later tests.
void WriteTone(const std::filesystem::path& file, float seconds, int sampleRate, int channels) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
    const auto frames = static_cast<size_t>(std::lround(seconds * static_cast<float>(sampleRate)));
    std::vector<short> samples(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i) {
        // Samples are interleaved, so the channels of one frame share a time and get the same
        // value: in stereo, samples 4 and 5 both belong to frame 2.
        const size_t frame = i / static_cast<size_t>(channels);
        const double t = static_cast<double>(frame) / sampleRate;
        samples[i] = static_cast<short>(8000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * t));
    }
    // This call counts frames, not samples; passing samples.size() for stereo would read past the
    // buffer.
    EXPECT_EQ(sf_writef_short(out, samples.data(), static_cast<sf_count_t>(frames)),
              static_cast<sf_count_t>(frames));
    sf_close(out);
}

AudioFixture::AudioFixture()
    : root(std::filesystem::temp_directory_path() / ("quen-audio-test-" + std::to_string(getpid()))) {
    // OpenAL reads its configuration once, at its first call in the process; keep it off the sound card.
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::filesystem::create_directories(root / "sound");
    WriteTone(root / "sound" / "beep.wav", 1.0f);
    WriteTone(root / "sound" / "blip.wav", 0.25f);
    engine::Assets::SetRoot(root.string());
    engine::Audio::UseNullDevice();
    engine::AudioListener::SetVolume(1.0f);
}

AudioFixture::~AudioFixture() {
    // The world goes first, so its sources end while the device and asset folder they used are
    // still in place.
    world.reset();
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetVolume(1.0f);
    engine::Audio::UseNullDevice();
    engine::Assets::SetRoot(QUEN_ASSETS_DIR_FOR_TESTS);
    std::filesystem::remove_all(root);
}

}  // namespace quentest
