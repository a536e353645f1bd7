/*
 * Maps voice ids onto SDL_mixer channels. Play takes a cached or freshly loaded chunk, starts it
 * on a free channel and records the pair both ways: voice to channel, and channel to its latest
 * voice. Stop, SetVolume, SetPaused and IsPlaying go through ChannelOf, which needs both records
 * to agree, so an id whose channel was reused has no effect on the newer sound. Update drops the
 * voices that have ended. Without an open device Play hands out NO_VOICE, and no voice is ever
 * recorded.
 */
#include "platform/audio/MixerAudioOutput.h"

#include "platform/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace quelvar::platform {

namespace {

// Clamped first, so a volume outside 0 to 1 cannot leave the mixer's range: with MIX_MAX_VOLUME at
// 128, 0.5 gives 64 and 1.7 gives 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

void MixerAudioOutput::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

MixerAudioOutput::MixerAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Audio is off: SDL audio could not start: {0}", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        Log::Warning("Audio is off: the audio device could not be opened: {0}", Mix_GetError());
        // Undone here because the destructor returns early while _open is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(CHANNELS);
    // One owner slot per channel, so a channel number from the mixer can index it directly.
    _channelOwners.assign(CHANNELS, NO_VOICE);
    _open = true;
}

MixerAudioOutput::~MixerAudioOutput() {
    if (!_open) return;
    // The order matters: channels stop before the chunks they read are freed, and the chunks go
    // before the mixer closes. Left to the member's own destructor, they would be freed after
    // Mix_CloseAudio.
    Mix_HaltChannel(-1);
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId MixerAudioOutput::Play(const VoiceStart& start) {
    if (!_open) return NO_VOICE;
    Mix_Chunk* chunk = ChunkFor(start);
    if (!chunk) return NO_VOICE;
    // The tag -1 searches all channels; the result is -1 when each of them is busy, paused ones
    // included.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        Log::Warning("No free audio channel for {0}", start.File.generic_string());
        return NO_VOICE;
    }
    // A channel keeps the volume of its last sound, so the new one is set before playback starts.
    Mix_Volume(channel, MixerVolume(start.Volume));
    if (Mix_PlayChannel(channel, chunk, start.Loop ? -1 : 0) < 0) {
        Log::Warning("Sound {0} could not be played: {1}", start.File.generic_string(), Mix_GetError());
        return NO_VOICE;
    }
    if (start.Paused) Mix_Pause(channel);
    const VoiceId voice = _nextVoice++;
    _channels[voice] = channel;
    // Takes the channel from its former voice. That voice may stay in _channels until the next
    // Update, but ChannelOf no longer accepts it.
    _channelOwners[static_cast<size_t>(channel)] = voice;
    return voice;
}

void MixerAudioOutput::Stop(VoiceId voice, float fadeOutSeconds) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // Rounded to whole milliseconds: 0.25 fades over 250, while 0.0004 rounds to 0 and halts at
    // once, as a negative time does.
    const int fadeMs = static_cast<int>(std::lround(fadeOutSeconds * 1000));
    if (fadeMs > 0) {
        Mix_FadeOutChannel(channel, fadeMs);
    } else {
        Mix_HaltChannel(channel);
    }
}

void MixerAudioOutput::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudioOutput::SetPaused(VoiceId voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

bool MixerAudioOutput::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // A paused channel still counts as playing.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioOutput::Update(double) {
    // Removes finished voices and those whose channel has a new owner, since ChannelOf gives -1
    // for them.
    std::erase_if(_channels, [this](const auto& entry) { return !IsPlaying(entry.first); });
}

// Loads each playable file once and keeps it until the destructor, so a chunk is not freed under a
// playing channel. Files that failed are remembered and not tried again. The returned pointer
// stays owned by _chunks.
Mix_Chunk* MixerAudioOutput::ChunkFor(const VoiceStart& start) {
    const auto loaded = _chunks.find(start.File);
    if (loaded != _chunks.end()) return loaded->second.get();
    if (_unplayable.contains(start.File)) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(start.File.string().c_str());
    if (!chunk) {
        _unplayable.insert(start.File);
        Log::Warning("Sound file {0} for {1} cannot be played: {2}", start.File.generic_string(),
                     start.EventPath.empty() ? std::string("an audio source") : start.EventPath,
                     Mix_GetError());
        return nullptr;
    }
    _chunks[start.File].reset(chunk);
    return chunk;
}

int MixerAudioOutput::ChannelOf(VoiceId voice) const {
    const auto found = _channels.find(voice);
    if (found == _channels.end()) return -1;
    // The channel may have been handed to a later voice since.
    return _channelOwners[static_cast<size_t>(found->second)] == voice ? found->second : -1;
}

} // namespace quelvar::platform
