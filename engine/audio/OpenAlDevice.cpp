// OpenAL Soft output: device and context, clip buffers, and a source per voice.
#include "engine/audio/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

namespace engine {
namespace {

// OpenAL rejects a pitch of 0; this is as slow as it gets.
constexpr float kLowestPitch = 0.01f;

// Plays voices through OpenAL: Open acquires a device and context, Start uploads a clip on first
// use and gives the voice its own AL source, and Stop or Advance deletes that source. Voice ids
// are looked up in sources_, so an ended or foreign id is ignored or reads as stopped. AL calls
// act on the current context, which is why the methods switch to this device's own first. Buffers
// stay until the destructor, keyed by clip address, so a clip must keep its address while the
// device lives.
void Apply(ALuint source, const VoiceSettings& settings) {
    alSourcef(source, AL_GAIN, std::clamp(settings.gain, 0.0f, 1.0f));
    alSourcef(source, AL_PITCH, std::max(settings.pitch, kLowestPitch));
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

}  // namespace

// Plain handles with no destructor: Open closes them when it fails, and ~OpenAlDevice does
// afterwards.
struct OpenAlDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(const std::string& deviceName, std::string& error) {
    auto handles = std::make_unique<Handles>();
    handles->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!handles->device) {
        error =
            deviceName.empty() ? "no default sound device" : "no sound device named \"" + deviceName + "\"";
        return nullptr;
    }
    handles->context = alcCreateContext(handles->device, nullptr);
    if (!handles->context || !alcMakeContextCurrent(handles->context)) {
        error = "the sound device gave no playback context";
        if (handles->context) alcDestroyContext(handles->context);
        alcCloseDevice(handles->device);
        return nullptr;
    }
    const ALCchar* specifier = alcGetString(handles->device, ALC_DEVICE_SPECIFIER);
    return std::unique_ptr<OpenAlDevice>(
        new OpenAlDevice(std::move(handles), specifier ? specifier : "OpenAL"));
}

OpenAlDevice::OpenAlDevice(std::unique_ptr<Handles> handles, std::string deviceName)
    : handles_(std::move(handles)), deviceName_(std::move(deviceName)) {}

OpenAlDevice::~OpenAlDevice() {
    MakeCurrent();
    // Teardown follows what depends on what: a buffer cannot be deleted while a source uses it,
    // and a device does not close while it still has buffers or contexts.
    for (const auto& [voice, source] : sources_) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(handles_->context);
    alcCloseDevice(handles_->device);
}

void OpenAlDevice::MakeCurrent() const {
    if (alcGetCurrentContext() != handles_->context) alcMakeContextCurrent(handles_->context);
}

unsigned OpenAlDevice::BufferFor(const AudioClip& clip) {
    const auto found = buffers_.find(&clip);
    if (found != buffers_.end()) return found->second;
    ALuint buffer = 0;
    // Reading the error also clears it, so the check below judges this upload alone.
    alGetError();
    alGenBuffers(1, &buffer);
    // Every count other than 2 is taken as mono, which relies on LoadAudioFile admitting only 1 or
    // 2 channels. The size is in bytes: 2000 samples are 4000.
    alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        if (buffer) alDeleteBuffers(1, &buffer);
        buffer = 0;
    }
    // A failed upload is remembered as 0, so later starts of the clip return 0 without trying
    // again.
    buffers_[&clip] = buffer;
    return buffer;
}

VoiceId OpenAlDevice::Start(const AudioClip& clip, const VoiceSettings& settings) {
    MakeCurrent();
    const ALuint buffer = BufferFor(clip);
    if (!buffer) return 0;
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    // Out of sources: the sound is dropped rather than cutting off another.
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Settings go in before playback starts, so the first samples already have the right gain and
    // pitch.
    Apply(source, settings);
    alSourcePlay(source);
    const VoiceId id = NextVoiceId();
    sources_[id] = source;
    return id;
}

void OpenAlDevice::Update(VoiceId voice, const VoiceSettings& settings) {
    const auto it = sources_.find(voice);
    if (it == sources_.end()) return;
    MakeCurrent();
    Apply(it->second, settings);
}

void OpenAlDevice::Stop(VoiceId voice) {
    const auto it = sources_.find(voice);
    if (it == sources_.end()) return;
    MakeCurrent();
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    sources_.erase(it);
}

bool OpenAlDevice::IsPlaying(VoiceId voice) const {
    const auto it = sources_.find(voice);
    if (it == sources_.end()) return false;
    MakeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(it->second, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_INITIAL;
}

void OpenAlDevice::Advance(double /*unscaledTime*/) {
    MakeCurrent();
    std::erase_if(sources_, [](const auto& entry) {
        ALint state = AL_STOPPED;
        alGetSourcei(entry.second, AL_SOURCE_STATE, &state);
        // The same test as IsPlaying, so a voice that read as playing is not dropped here. Ended
        // sources are deleted because they count against the limited number Start can generate.
        if (state == AL_PLAYING || state == AL_INITIAL) return false;
        alDeleteSources(1, &entry.second);
        return true;
    });
}

}  // namespace engine
