// Sound file decoding and the clip table.
#include "engine/audio/AudioClips.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <sndfile.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>

namespace engine {

// Turns a sound name into decoded samples: Find joins the name to the asset root, looks for a file
// under the known extensions, has LoadAudioFile decode it and keeps the outcome in a table that
// later lookups read. Decoding fills a local clip that is moved to the caller only on success, so
// a failed load leaves `out` as it was. Once opened, the file is closed on success and failure
// alike.
bool LoadAudioFile(const std::string& path, AudioClip& out, std::string& error) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        error = path + ": " + sf_strerror(nullptr);
        return false;
    }
    AudioClip clip;
    clip.name = std::filesystem::path(path).stem().string();
    clip.sampleRate = info.samplerate;
    clip.channels = info.channels;
    bool ok = true;
    if (info.channels < 1 || info.channels > 2) {
        error = path + ": " + std::to_string(info.channels) + " channels; only mono and stereo are played";
        ok = false;
    } else if (info.samplerate <= 0 || info.frames <= 0) {
        error = path + ": no samples";
        ok = false;
    } else {
        // A frame holds one sample per channel: 1000 stereo frames need room for 2000 samples,
        // while sf_readf_short counts in frames.
        clip.samples.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
        const sf_count_t read = sf_readf_short(file, clip.samples.data(), info.frames);
        if (read != info.frames) {
            error =
                path + ": read " + std::to_string(read) + " of " + std::to_string(info.frames) + " frames";
            ok = false;
        }
    }
    sf_close(file);
    if (ok) out = std::move(clip);
    return ok;
}

const AudioClip* AudioClips::Find(const std::string& name) {
    static constexpr std::array<const char*, 3> kExtensions{".wav", ".ogg", ".flac"};
    // Keyed by folder and name, so a test that moves the asset root does not see another root's clips.
    static std::map<std::string, std::unique_ptr<AudioClip>> table;
    const std::string stem = Assets::PathOf("sound/" + name);
    const auto found = table.find(stem);
    if (found != table.end()) return found->second.get();
    std::unique_ptr<AudioClip> clip;
    std::string error = stem + ".wav: no such file";
    for (const char* extension : kExtensions) {
        const std::string path = stem + extension;
        if (!std::filesystem::exists(path)) continue;
        auto loaded = std::make_unique<AudioClip>();
        if (LoadAudioFile(path, *loaded, error)) clip = std::move(loaded);
        // The first extension that exists decides: if the .wav fails to decode, an .ogg beside it
        // is not tried.
        break;
    }
    if (!clip) Log::Warning("Audio clip \"" + name + "\" is silent: " + error);
    // A null clip is stored too, so a missing sound is searched for and warned about once. The
    // clip's address stays fixed as the table grows; OpenAlDevice keys its buffers by it.
    return (table[stem] = std::move(clip)).get();
}

}  // namespace engine
