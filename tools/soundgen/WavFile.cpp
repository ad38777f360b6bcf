// WAV output through libsndfile.
#include "WavFile.h"

#include <sndfile.h>

namespace soundgen {

std::optional<std::string> WriteWav(const std::filesystem::path& path, const Samples& samples) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) return "cannot open " + path.string() + " for writing: " + sf_strerror(nullptr);
    // Out-of-range samples are clipped rather than wrapped around, should a recipe ever overshoot.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto count = static_cast<sf_count_t>(samples.size());
    const sf_count_t written = sf_write_float(file, samples.data(), count);
    std::optional<std::string> error;
    if (written != count) error = "short write to " + path.string() + ": " + sf_strerror(file);
    if (sf_close(file) != 0 && !error) error = "cannot close " + path.string();
    return error;
}

}  // namespace soundgen
