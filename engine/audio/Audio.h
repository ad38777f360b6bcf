// The process's sound output: the real device when the app asks for it, the silent one otherwise.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <string>

namespace engine {

/// Chooses the device every AudioSource plays on. Until an app opens the real one, sound goes to the
/// null device (tests and the headless runner stay on it). Voices started on a device read as
/// stopped once another one is chosen.
class Audio {
public:
    /// Opens the sound device through OpenAL Soft (empty name: the default device). Without one,
    /// says so in one information line and uses the null device; returns whether sound is audible.
    static bool OpenDevice(const std::string& deviceName = "");
    /// Switches to the silent device (closing the real one if it was open).
    static void UseNullDevice();
    /// The device in use.
    static AudioDevice& Device();
    /// Whether sound goes to a real device.
    static bool IsAudible();
};

}  // namespace engine
