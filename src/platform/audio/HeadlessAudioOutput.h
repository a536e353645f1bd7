#pragma once

#include "platform/audio/IAudioOutput.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quelvar::platform {

// The length of a WAV file from its header, or none for anything else.
std::optional<double> WavLength(const std::filesystem::path& file);

enum class AudioCallKind { Play, Stop, SetVolume, SetPaused };

// One call that reached the device, with the voice's event path and file.
struct AudioCall {
    AudioCallKind Kind = AudioCallKind::Play;
    VoiceId Voice = NO_VOICE;
    std::string EventPath;
    std::filesystem::path File;
    // Play and SetVolume.
    float Volume = 0;
    bool Loop = false;
    // Play and SetPaused.
    bool Paused = false;
    // Stop.
    float FadeOutSeconds = 0;
};

// A device that plays nothing and records every call. A voice sounds for the
// length of its file (WAV files are measured; others count as
// UNMEASURED_LENGTH_SECONDS) as Update moves time on; a looping one until stopped.
class HeadlessAudioOutput : public IAudioOutput {
public:
    static constexpr double UNMEASURED_LENGTH_SECONDS = 1;

    VoiceId Play(const VoiceStart& start) override;
    void Stop(VoiceId voice, float fadeOutSeconds) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    bool IsPlaying(VoiceId voice) const override { return _voices.contains(voice); }
    void Update(double realDeltaSeconds) override;

    const std::vector<AudioCall>& Calls() const { return _calls; }
    // The event paths (for plain sources, the files) of the voices started, in order.
    std::vector<std::string> Played() const;
    // The voices sounding now, by event path or file, in the order they started.
    std::vector<std::string> Playing() const;
    float VolumeOf(VoiceId voice) const;
    void ClearCalls() { _calls.clear(); }

private:
    struct Voice {
        VoiceStart Start;
        double Length = 0;
        double Elapsed = 0;
        double FadeLeft = -1;
    };

    // Moves the voice on; true once it has ended.
    static bool HasEnded(Voice& voice, double realDeltaSeconds);
    double LengthOf(const std::filesystem::path& file);
    void Record(AudioCallKind kind, VoiceId voice, const Voice& playing);

    std::map<VoiceId, Voice> _voices;
    std::map<std::filesystem::path, double> _lengths;
    std::set<std::filesystem::path> _missing;
    std::vector<AudioCall> _calls;
    VoiceId _nextVoice = 1;
};

} // namespace quelvar::platform
