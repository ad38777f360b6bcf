// The end-of-frame audio step.
#include "engine/audio/AudioSystem.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

// Holds each enabled source once and, at the end of a frame, advances the device first, so that
// voices it drops there read as stopped when Refresh asks.
void AudioSystem::Add(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    std::erase(sources_, &source);
}

void AudioSystem::EndOfFrame() {
    Audio::Device().Advance(Time::unscaledTime());
    for (AudioSource* source : sources_) source->Refresh();
}

}  // namespace engine
