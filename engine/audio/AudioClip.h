// A decoded sound: 16-bit samples in memory, ready for any audio device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// One sound file, decoded. Mono or stereo; samples are interleaved by channel.
struct AudioClip {
    /// File stem, e.g. "owl_attack".
    std::string name;
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples;

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    /// Seconds at pitch 1.
    float length() const {
        return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

}  // namespace engine
