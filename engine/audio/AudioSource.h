// A sound emitter on an object: one clip with volume, pitch and looping, plus one-shot sounds.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Reflect.h"

#include <string>
#include <vector>

namespace engine {

/// Plays clips from assets/sound/ by name on the process's audio device (Audio), on unscaled time:
/// sound goes on while the game is paused. Field changes reach the device at the end of the frame
/// (AudioSystem). Disabling the source (or its object) stops everything it plays; enabling it starts
/// `clip` again if `playOnAwake`. A clip that is missing leaves the source silent, with one warning line.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    /// Copies the configuration; the copy plays nothing yet.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    void OnEnable() override;
    void OnDisable() override;

    /// Plays `clip` from its start (restarting it if it plays). Does nothing on a disabled source.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    /// Plays a clip once on top of whatever plays, at `volumeScale` × `volume`; Stop ends it too.
    void PlayOneShot(const std::string& clipName, float volumeScale = 1.0f);
    /// Whether the clip or a one-shot is still playing.
    bool isPlaying() const;
    /// The gain the clip plays at: `volume` × the listener's master volume, 0-1.
    float EffectiveGain() const;

    /// Sends the current volume, pitch and looping to the device and forgets voices that ended
    /// (called by AudioSystem at the end of every frame).
    void Refresh();

    static void Reflect(TypeBuilder<AudioSource>& t);

    /// File stem under assets/sound/, e.g. "wind_loop"; empty for none.
    std::string clip;
    /// 0-1. Default 1.
    float volume = 1.0f;
    /// Playback rate, 0 or more; 2 plays twice as fast and an octave up. Default 1.
    float pitch = 1.0f;
    /// Whether `clip` starts over at its end. Default false.
    bool loop = false;
    /// Whether enabling the source plays `clip`. Default true.
    bool playOnAwake = true;

private:
    struct OneShot {
        VoiceId voice = 0;
        float volumeScale = 1.0f;
    };
    VoiceSettings SettingsFor(float volumeScale, bool looping) const;
    void StopVoices();

    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
