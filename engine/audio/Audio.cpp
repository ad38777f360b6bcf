// Device choice for the whole process.
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/core/Log.h"

#include <memory>

namespace engine {
namespace {

struct DeviceSlot {
    std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    bool audible = false;
};

DeviceSlot& Slot() {
    static DeviceSlot slot;
    return slot;
}

}  // namespace

bool Audio::OpenDevice(const std::string& deviceName) {
    DeviceSlot& slot = Slot();
    // Only one OpenAL device at a time: let go of the old one before opening.
    slot.device = std::make_unique<NullAudioDevice>();
    slot.audible = false;
    std::string error;
    std::unique_ptr<OpenAlDevice> device = OpenAlDevice::Open(deviceName, error);
    if (!device) {
        Log::Info("Audio: " + error + "; sound is off");
        return false;
    }
    Log::Info(std::string("Audio: playing on ") + device->name());
    slot.device = std::move(device);
    slot.audible = true;
    return true;
}

void Audio::UseNullDevice() {
    DeviceSlot& slot = Slot();
    slot.device = std::make_unique<NullAudioDevice>();
    slot.audible = false;
}

AudioDevice& Audio::Device() {
    return *Slot().device;
}

bool Audio::IsAudible() {
    return Slot().audible;
}

}  // namespace engine
