// The listener's master volume, applied on top of every source's own.
#pragma once

namespace engine {

/// Process-wide; kept across scene loads.
class AudioListener {
public:
    /// Master volume, 0-1. Default 1.
    static float volume();
    /// Clamped to 0-1.
    static void SetVolume(float volume);
};

}  // namespace engine
