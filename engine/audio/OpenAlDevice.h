// The real sound output through OpenAL Soft: one AL source per voice, one AL buffer per clip.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

/// Sounds are played flat (no 3D placement): every source sits on the listener.
class OpenAlDevice : public AudioDevice {
public:
    /// Opens the named device (empty: the system's default). nullptr with `error` when there is no
    /// sound device; OpenAL Soft does not fall back to silence by itself.
    static std::unique_ptr<OpenAlDevice> Open(const std::string& deviceName, std::string& error);
    ~OpenAlDevice() override;
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) override;
    void Update(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void Advance(double unscaledTime) override;
    const char* name() const override { return deviceName_.c_str(); }

private:
    struct Handles;
    explicit OpenAlDevice(std::unique_ptr<Handles> handles, std::string deviceName);
    /// The AL buffer holding the clip, uploaded on first use; 0 if the upload failed.
    unsigned BufferFor(const AudioClip& clip);
    void MakeCurrent() const;

    std::unique_ptr<Handles> handles_;
    std::string deviceName_;
    std::map<const AudioClip*, unsigned> buffers_;
    std::map<VoiceId, unsigned> sources_;
};

}  // namespace engine
