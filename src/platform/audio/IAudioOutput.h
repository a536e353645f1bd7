#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace quelvar::platform {

// One sound playing on the device. 0 is no voice.
using VoiceId = std::uint32_t;
constexpr VoiceId NO_VOICE = 0;

struct VoiceStart {
    // The event path it plays for; empty for a plain audio source.
    std::string EventPath;
    std::filesystem::path File;
    float Volume = 1;
    bool Loop = false;
    bool Paused = false;
};

// The sound device under the audio layer: plays files as voices.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    // NO_VOICE (and a warning, once per file) when the file cannot be played.
    virtual VoiceId Play(const VoiceStart& start) = 0;
    // Fades the voice out over the time given; 0 stops it at once.
    virtual void Stop(VoiceId voice, float fadeOutSeconds) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // True while it sounds, fading included; false once it has ended or been stopped.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Once per frame, with the real time that has passed.
    virtual void Update(double realDeltaSeconds) = 0;
};

} // namespace quelvar::platform
