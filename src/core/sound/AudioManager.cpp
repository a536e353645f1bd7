/*
 * Plays sound clips on the first audio source of its object and runs a music playlist on the
 * second. Awake picks up the sources and indexes the sound clips by name; requests by name or by
 * index end in PlayOnSoundSource, where a new sound takes over the one source from the last. Music
 * runs as a routine that polls its source and the shared _playMusic flag, which StopMusic clears.
 */
#include "core/sound/AudioManager.h"

#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

using platform::Log;

void AudioManager::Awake() {
    _instance = this;
    const auto sources = Object().GetComponents<platform::AudioSource>();
    if (!sources.empty()) _soundAudioSource = sources[0];
    if (sources.size() > 1) _musicAudioSource = sources[1];
    // The map keeps pointers into _settings.SoundCollection, so that vector must not be resized or
    // reassigned after this loop.
    for (const auto& clip : _settings.SoundCollection) {
        // A clip without a file can't be found by name, but it still counts in the numbering used
        // by index.
        if (clip.File.empty()) continue;
        if (!_soundCollectionMap.emplace(clip.Name, &clip).second)
            Log::Error("{0} has two sound clips named {1}; the first is kept", Describe(), clip.Name);
    }
}

void AudioManager::PlaySound(std::string_view clipName) {
    const auto found = _soundCollectionMap.find(clipName);
    if (found != _soundCollectionMap.end()) PlayOnSoundSource(*found->second, false);
}

void AudioManager::PlaySoundLoop(std::string_view clipName) {
    const auto found = _soundCollectionMap.find(clipName);
    if (found == _soundCollectionMap.end()) {
        Log::Error("{0} has no sound clip named {1}", Describe(), clipName);
        return;
    }
    PlayOnSoundSource(*found->second, true);
}

void AudioManager::PlaySound(int index) {
    if (index < 0 || index >= static_cast<int>(_settings.SoundCollection.size())) return;
    PlayOnSoundSource(_settings.SoundCollection[static_cast<size_t>(index)],
                      _soundAudioSource && _soundAudioSource->Loop);
}

void AudioManager::PlayMusic() {
    // Set before the routine starts, since Playlist tests the flag before its first track.
    _playMusic = true;
    StartRoutine(Playlist());
}

void AudioManager::PlayOnSoundSource(const platform::AudioClip& clip, bool loop) {
    if (!_soundAudioSource) {
        Log::Error("{0} has no audio source to play sounds on", Describe());
        return;
    }
    _soundAudioSource->Clip = clip;
    _soundAudioSource->Volume = _settings.SoundVolume;
    _soundAudioSource->Loop = loop;
    _soundAudioSource->Play();
}

platform::Routine AudioManager::Playlist() {
    const auto& tracks = _settings.MusicCollection;
    // An empty playlist needs no source, so it ends quietly instead of logging.
    if (!_musicAudioSource && !tracks.empty()) {
        Log::Error("{0} has no second audio source to play music on", Describe());
        co_return;
    }
    size_t track = 0;
    while (track < tracks.size() && _playMusic) {
        _musicAudioSource->Clip = tracks[track];
        _musicAudioSource->Volume = _settings.MusicVolume;
        _musicAudioSource->Play();
        for (;;) {
            co_await platform::WaitForSeconds(PLAYLIST_CHECK_SECONDS);
            if (!_playMusic) break;
            if (!_musicAudioSource->IsPlaying()) {
                co_await platform::WaitForSeconds(_settings.MusicTrackDelay);
                break;
            }
        }
        // With three tracks, track 2 is followed by 0 when LoopMusic is on, otherwise by 3, which
        // ends the outer loop.
        track = track + 1 == tracks.size() && _settings.LoopMusic ? 0 : track + 1;
    }
}

} // namespace quelvar
