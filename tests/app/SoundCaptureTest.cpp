// What the player hears, recorded: the windowed game plays level 1 with OpenAL Soft's wave writer as
// its sound device, and the mixed output shows the ambience all along and the bite, the kill and the
// win at the frames they happen in.
#include "GameProcess.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quentest {
namespace {

/// The wave writer's file: float samples at full scale 1, interleaved by channel.
struct Recording {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;

    double Seconds() const {
        return rate > 0 && channels > 0 ? static_cast<double>(samples.size()) / channels / rate : 0.0;
    }
};

Recording Read(const std::string& path) {
    Recording out;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return out;
    out.rate = info.samplerate;
    out.channels = info.channels;
    out.samples.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    out.samples.resize(static_cast<size_t>(sf_readf_float(file, out.samples.data(), info.frames)) *
                       static_cast<size_t>(info.channels));
    sf_close(file);
    return out;
}

/// The recording's loudness between two of its times, seconds: the root mean square of all channels.
double Loudness(const Recording& mix, double from, double to) {
    const auto perSecond = static_cast<double>(mix.rate) * mix.channels;
    const auto first = static_cast<size_t>(std::max(from, 0.0) * perSecond);
    const size_t last = std::min(static_cast<size_t>(std::max(to, 0.0) * perSecond), mix.samples.size());
    if (last <= first) return 0.0;
    double sum = 0.0;
    for (size_t i = first; i < last; ++i) sum += static_cast<double>(mix.samples[i]) * mix.samples[i];
    return std::sqrt(sum / static_cast<double>(last - first));
}

TEST(SoundCaptureTest, TheAmbiencePlaysAndTheBiteTheKillAndTheWinAreHeardAtTheirFrames) {
    const std::string dir = FreshFolder();
    std::ofstream(dir + "/prefs.json") << R"({"tutor": 1, "LevelCurrent": 1, "LevelDone": 1})"
                                       << "\n";
    std::ofstream(dir + "/alsoft.conf")
        << "[general]\ndrivers = wave\n[wave]\nfile = " << dir << "/mix.wav\n";
    // A small window drawn by one rasteriser thread: the frames cost little, and leave the wave writer's
    // thread the processor it needs to keep up with the clock.
    const ProcessResult run =
        RunProgram({QUEN_GAME_BINARY, "--scene", "game", "--data-dir", dir, "--size", "320x180", "--script",
                    std::string(QUEN_APP_TEST_FIXTURES) + "/sound_events.script", "--frames", "200", "--dump",
                    dir + "/dump.json"},
                   {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=wave", "ALSOFT_CONF=" + dir + "/alsoft.conf",
                    "MESA_SHADER_CACHE_DISABLE=true", "LP_NUM_THREADS=1"});
    ASSERT_EQ(run.status, 0) << run.output;
    const engine::Json dump = ReadJsonFile(dir + "/dump.json");
    const engine::Json& starts = dump["frameSoundTimes"];
    ASSERT_EQ(starts.size(), 200u) << run.output;
    const Recording mix = Read(dir + "/mix.wav");
    // Some megabytes of samples: read once, not kept.
    std::filesystem::remove(dir + "/mix.wav");
    ASSERT_GT(mix.Seconds(), starts.back().get<double>())
        << "the recording stops before the last frame: the wave writer fell behind the clock";

    // The ground's ambience and the wings from the first frame to the first bite (frame 61): no
    // half second of it silent.
    const double first = starts[0].get<double>();
    const double firstBite = starts[60].get<double>();
    for (double t = first; t + 0.5 < firstBite; t += 0.5)
        EXPECT_GT(Loudness(mix, t, t + 0.5), 0.005) << "ambience silent at " << t - first << " s";

    // Each event is louder over the 0.4 s after the start of its frame than over the second before it.
    struct Event {
        const char* what;
        size_t frame;
    };
    for (const Event event : {Event{"the first bite", 61}, Event{"the kill and the win", 151}}) {
        const double at = starts[event.frame - 1].get<double>();
        const double heard = Loudness(mix, at, at + 0.4);
        const double before = Loudness(mix, at - 1.0, at - 0.05);
        EXPECT_GT(heard, 1.8 * before)
            << event.what << " at " << at - first << " s: " << heard << " after, " << before << " before";
    }
}

}  // namespace
}  // namespace quentest
