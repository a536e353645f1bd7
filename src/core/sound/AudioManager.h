#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

// A clip player on the plain audio sources of its object: sound clips by
// name or index on the first source, and a music playlist on the second.
// Its operations are bound in scenes.
class AudioManager : public platform::Component {
public:
    struct Settings {
        float SoundVolume = 1;
        float MusicVolume = 1;
        std::vector<platform::AudioClip> SoundCollection;
        std::vector<platform::AudioClip> MusicCollection;
        bool LoopMusic = true;
        // Seconds of silence between tracks.
        float MusicTrackDelay = 2;
    };

    explicit AudioManager(Settings settings) : _settings(std::move(settings)) {}

    // The manager created last.
    static AudioManager* Instance() { return _instance.Get(); }

    // Once, loop off; a name not in the collection does nothing.
    void PlaySound(std::string_view clipName);
    // Looping; the name must be in the collection.
    void PlaySoundLoop(std::string_view clipName);
    // Keeps the source's loop setting; an index out of range does nothing.
    void PlaySound(int index);
    // Starts a run of the playlist from its first track.
    void PlayMusic();
    // The playlist ends at its next check; the track playing plays to its end.
    void StopMusic() { _playMusic = false; }

protected:
    void Awake() override;
    void Start() override { PlayMusic(); }

private:
    static constexpr float PLAYLIST_CHECK_SECONDS = 0.5f;

    void PlayOnSoundSource(const platform::AudioClip& clip, bool loop);
    platform::Routine Playlist();

    inline static platform::Weak<AudioManager> _instance;

    Settings _settings;
    std::map<std::string, const platform::AudioClip*, std::less<>> _soundCollectionMap;
    platform::Weak<platform::AudioSource> _soundAudioSource;
    platform::Weak<platform::AudioSource> _musicAudioSource;
    bool _playMusic = false;
};

} // namespace quelvar
