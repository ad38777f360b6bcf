// Small sound files written by the audio tests, in an asset folder of their own.
#pragma once

#include "tests/common/SceneFixture.h"

#include <filesystem>

namespace quentest {

/// Writes a 16-bit WAV tone of `seconds` length.
void WriteTone(const std::filesystem::path& file, float seconds, int sampleRate = 8000, int channels = 1);

/// A scene fixture whose asset root is a temporary folder holding sound/beep.wav (1 s) and
/// sound/blip.wav (0.25 s). Sound goes to the null device at master volume 1.
class AudioFixture : public SceneFixture {
protected:
    AudioFixture();
    ~AudioFixture() override;

    std::filesystem::path root;
};

}  // namespace quentest
