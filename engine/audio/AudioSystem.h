// Keeps the audio device in step with the world's sources, at the end of every frame.
#pragma once

#include "engine/core/System.h"

#include <vector>

namespace engine {

class AudioSource;

/// Created on demand by the first enabled AudioSource of a world. At the end of each frame it lets
/// the device count the frame's unscaled time, then refreshes every enabled source.
class AudioSystem : public System {
public:
    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    void EndOfFrame() override;

private:
    std::vector<AudioSource*> sources_;
};

}  // namespace engine
