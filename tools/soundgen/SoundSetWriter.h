// Renders the whole sound set into a folder, one WAV file per clip.
#pragma once

#include <filesystem>
#include <ostream>

namespace soundgen {

/// Writes every clip of the sound set as `<folder>/<name>.wav`, creating the folder if needed, and
/// logs one line per clip (or per failure) to `log`. Returns whether every clip was written.
bool WriteSoundSet(const std::filesystem::path& folder, std::ostream& log);

}  // namespace soundgen
