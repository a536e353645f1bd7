#pragma once

#include "platform/audio/IAudioOutput.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

struct Mix_Chunk;

namespace quelvar::platform {

// Plays voices through SDL2_mixer, one mixing channel each. When the audio
// device cannot be opened it logs a warning and stays silent.
class MixerAudioOutput : public IAudioOutput {
public:
    static constexpr int CHANNELS = 32;

    MixerAudioOutput();
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    bool IsOpen() const { return _open; }

    VoiceId Play(const VoiceStart& start) override;
    void Stop(VoiceId voice, float fadeOutSeconds) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    bool IsPlaying(VoiceId voice) const override;
    void Update(double realDeltaSeconds) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    Mix_Chunk* ChunkFor(const VoiceStart& start);
    // The voice's channel while the voice still holds it, else -1.
    int ChannelOf(VoiceId voice) const;

    bool _open = false;
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, ChunkDeleter>> _chunks;
    std::set<std::filesystem::path> _unplayable;
    std::map<VoiceId, int> _channels;
    std::vector<VoiceId> _channelOwners;
    VoiceId _nextVoice = 1;
};

} // namespace quelvar::platform
