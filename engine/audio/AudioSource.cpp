// Audio sources: starting and stopping voices and keeping their settings current.
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

// Ties an object's sound fields to voices on the current device. Enabling registers the source
// with AudioSystem, whose end-of-frame call to Refresh drops ended voices and sends current
// settings to the rest. The main clip holds one voice, with 0 for none, while one-shots gather in
// a list. Copying leaves the voices behind, so a copy cannot stop the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnAwake(other.playOnAwake) {}

AudioSource::~AudioSource() {
    StopVoices();
}

void AudioSource::OnEnable() {
    object().world()->GetSystem<AudioSystem>().Add(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    StopVoices();
    if (auto* system = object().world()->FindSystem<AudioSystem>()) system->Remove(*this);
}

VoiceSettings AudioSource::SettingsFor(float volumeScale, bool looping) const {
    // Clamped again after scaling: at master volume 1, volume 0.5 with scale 3 gives 1.5 and is
    // sent as 1.
    return VoiceSettings{std::clamp(EffectiveGain() * volumeScale, 0.0f, 1.0f), std::max(pitch, 0.0f),
                         looping};
}

float AudioSource::EffectiveGain() const {
    // Volume is clamped before the master applies: volume 2 at master 0.5 gives 0.5, not 1.
    return std::clamp(volume, 0.0f, 1.0f) * AudioListener::volume();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || clip.empty()) return;
    AudioDevice& device = Audio::Device();
    if (voice_) device.Stop(voice_);
    // Cleared before the lookup, so a missing clip leaves no stale id.
    voice_ = 0;
    if (const AudioClip* sound = AudioClips::Find(clip))
        voice_ = device.Start(*sound, SettingsFor(1.0f, loop));
}

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    const AudioClip* sound = AudioClips::Find(clipName);
    if (!sound) return;
    if (const VoiceId voice = Audio::Device().Start(*sound, SettingsFor(volumeScale, false))) {
        oneShots_.push_back({voice, volumeScale});
    }
}

void AudioSource::Stop() {
    StopVoices();
}

void AudioSource::StopVoices() {
    // After a change of device the new one does not know these ids, and its Stop ignores them.
    AudioDevice& device = Audio::Device();
    if (voice_) device.Stop(voice_);
    voice_ = 0;
    for (const OneShot& shot : oneShots_) device.Stop(shot.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioDevice& device = Audio::Device();
    if (voice_ && device.IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& s) { return device.IsPlaying(s.voice); });
}

void AudioSource::Refresh() {
    AudioDevice& device = Audio::Device();
    if (voice_ && !device.IsPlaying(voice_)) voice_ = 0;
    if (voice_) device.Update(voice_, SettingsFor(1.0f, loop));
    std::erase_if(oneShots_, [&](const OneShot& s) { return !device.IsPlaying(s.voice); });
    // The scale is kept per shot so that later volume changes still combine with it; `loop`
    // reaches only the main clip.
    for (const OneShot& shot : oneShots_) device.Update(shot.voice, SettingsFor(shot.volumeScale, false));
}

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch);
    t.Field("loop", &AudioSource::loop).Field("playOnAwake", &AudioSource::playOnAwake);
    t.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}

QUEN_REGISTER(AudioSource, Behaviour);

}  // namespace engine
