// Writing clips as 16-bit mono WAV files.
#pragma once

#include "synth/Signal.h"

#include <filesystem>
#include <optional>
#include <string>

namespace soundgen {

/// Writes `samples` (in [-1, 1]) to `path` as 16-bit PCM mono WAV at kSampleRate, replacing any file
/// there. Returns the reason when the file could not be written.
std::optional<std::string> WriteWav(const std::filesystem::path& path, const Samples& samples);

}  // namespace soundgen
