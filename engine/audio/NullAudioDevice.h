// A silent audio device that keeps exact playing state: tests, the headless runner, machines without sound.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>

namespace engine {

/// Plays nothing, but a voice plays for exactly its clip's length ÷ pitch of unscaled time (a pitch
/// that changes midway is followed from that moment). Looping voices play until stopped.
class NullAudioDevice : public AudioDevice {
public:
    VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) override;
    void Update(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void Advance(double unscaledTime) override;
    const char* name() const override { return "null"; }

private:
    struct Voice {
        /// Seconds of the clip at pitch 1.
        double length = 0.0;
        /// Seconds of the clip played so far.
        double position = 0.0;
        /// Unscaled time up to which `position` is counted.
        double clock = 0.0;
        VoiceSettings settings;
    };
    std::map<VoiceId, Voice> voices_;
};

}  // namespace engine
