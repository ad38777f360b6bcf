// The silent device: voice positions follow unscaled time × pitch.
#include "engine/audio/NullAudioDevice.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frame times are float sums; a voice within this much of its end has ended.
constexpr double kEndSlack = 1e-6;

}  // namespace

VoiceId NullAudioDevice::Start(const AudioClip& clip, const VoiceSettings& settings) {
    const VoiceId id = NextVoiceId();
    voices_[id] = Voice{clip.length(), 0.0, Time::unscaledTime(), settings};
    return id;
}

void NullAudioDevice::Update(VoiceId voice, const VoiceSettings& settings) {
    const auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.settings = settings;
}

void NullAudioDevice::Stop(VoiceId voice) {
    voices_.erase(voice);
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    return voices_.contains(voice);
}

void NullAudioDevice::Advance(double unscaledTime) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        // Tests reset the clock between runs; time never runs backwards for a voice.
        const double elapsed = std::max(0.0, unscaledTime - voice.clock);
        voice.clock = unscaledTime;
        voice.position += elapsed * std::max(0.0f, voice.settings.pitch);
        if (voice.settings.loop && voice.length > 0.0)
            voice.position = std::fmod(voice.position, voice.length);
        const bool ended = !voice.settings.loop && voice.position >= voice.length - kEndSlack;
        it = ended ? voices_.erase(it) : std::next(it);
    }
}

}  // namespace engine
