// Loading sound files with libsndfile, and the process's table of clips by name.
#pragma once

#include "engine/audio/AudioClip.h"

#include <string>

namespace engine {

/// Decodes a WAV, OGG or FLAC file (mono or stereo). False with `error` naming the file.
bool LoadAudioFile(const std::string& path, AudioClip& out, std::string& error);

/// Clips by file stem, read from assets/sound/ once per process and kept for its whole life.
class AudioClips {
public:
    /// The clip assets/sound/NAME.wav (or .ogg, .flac); nullptr, with one warning line the first time,
    /// when there is no such file or it cannot be decoded.
    static const AudioClip* Find(const std::string& name);
};

}  // namespace engine
