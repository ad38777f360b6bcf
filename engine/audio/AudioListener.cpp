// Storage of the master volume.
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace engine {
namespace {

float& MasterVolume() {
    static float volume = 1.0f;
    return volume;
}

}  // namespace

float AudioListener::volume() {
    return MasterVolume();
}

void AudioListener::SetVolume(float volume) {
    MasterVolume() = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
