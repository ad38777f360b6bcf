// Rendering and writing the sound set.
#include "SoundSetWriter.h"

#include "WavFile.h"
#include "recipes/SoundSet.h"

#include <string>
#include <system_error>

namespace soundgen {

bool WriteSoundSet(const std::filesystem::path& folder, std::ostream& log) {
    std::error_code error;
    // An existing folder is not an error here: create_directories then returns false with a clear
    // error code, so the code is tested and the return value is not.
    std::filesystem::create_directories(folder, error);
    if (error) {
        log << "cannot create " << folder.string() << ": " << error.message() << '\n';
        return false;
    }
    bool allWritten = true;
    for (const Recipe& recipe : SoundSet()) {
        const Samples samples = RenderFinished(recipe);
        const std::filesystem::path path = folder / (std::string(recipe.name) + ".wav");
        // A clip that fails is logged and skipped so that the rest still get written, but one
        // failure makes the whole result false.
        if (const auto failure = WriteWav(path, samples)) {
            log << *failure << '\n';
            allWritten = false;
            continue;
        }
        log << recipe.name << ".wav  " << static_cast<double>(samples.size()) / kSampleRate << " s"
            << (recipe.kind == ClipKind::Loop ? "  loop" : "") << '\n';
    }
    return allWritten;
}

}  // namespace soundgen
