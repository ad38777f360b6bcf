// Where sound goes: a device plays clips on voices and reports which voices are still playing.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace engine {

/// Names one playing sound; ids are never reused in a process, so a stale id simply reads as stopped.
using VoiceId = uint64_t;

/// What a voice plays at, refreshed every frame from its source.
struct VoiceSettings {
    /// Final gain, 0-1 (source volume × one-shot scale × listener volume).
    float gain = 1.0f;
    /// Playback rate; 1 is the clip's own, 2 an octave up and twice as fast.
    float pitch = 1.0f;
    bool loop = false;
};

/// A sound output. The voice ends by itself when a clip that does not loop has played out.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Starts the clip from its beginning on a new voice; 0 if the device could not.
    virtual VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void Update(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    /// Once per frame, with the process's unscaled time in seconds: lets go of voices that ended.
    virtual void Advance(double unscaledTime) = 0;
    /// "null" or the name of the sound device.
    virtual const char* name() const = 0;

protected:
    static VoiceId NextVoiceId() {
        static VoiceId next = 0;
        return ++next;
    }
};

}  // namespace engine
