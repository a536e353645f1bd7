#pragma once

#include "platform/audio/Bus.h"
#include "platform/audio/EventInstance.h"
#include "platform/audio/IAudioOutput.h"
#include "platform/audio/SoundTable.h"
#include "platform/lifetime/Trackable.h"

#include "platform/math/Vector.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace quelvar::platform {

// The audio middleware the game speaks to: events by path ("event:/...")
// with instances, one-shots, buses with volume, mute, pause and stop-all,
// and banks; and the voices of the plain audio sources, with their global
// pause. The paths resolve through its sound table; the voices play on its
// device. Main thread only.
class AudioSystem : public Trackable {
public:
    AudioSystem(SoundTable table, std::unique_ptr<IAudioOutput> output);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The installed system (see ScopedMainAudio); until one is installed, a
    // silent one with an empty table.
    static AudioSystem& Main();

    // An invalid instance, with a warning, when the table has no such event.
    EventInstance CreateInstance(std::string_view eventPath);
    // Starts an instance that releases itself.
    void PlayOneShot(std::string_view eventPath);
    // The same at a place in the world. Our mix has no listener in space, so
    // the place changes nothing that is heard; it is kept for the record.
    void PlayOneShot(std::string_view eventPath, Vector3 position);
    // Where the last positioned one-shot was played; for tests.
    std::optional<Vector3> LastOneShotPosition() const { return _lastOneShotPosition; }
    // An invalid bus, with a warning, when the table has no such bus.
    Bus GetBus(std::string_view path);

    // False, with a warning, for a bank the table does not list.
    bool LoadBank(std::string_view name);
    void UnloadBank(std::string_view name);
    bool IsBankLoaded(std::string_view name) const { return _loadedBanks.contains(name); }

    // The voices of plain audio sources: outside the buses, under the global pause.
    VoiceId PlayClip(const std::filesystem::path& file, float volume, bool loop);
    void StopClip(VoiceId voice);
    void SetClipVolume(VoiceId voice, float volume);
    bool IsClipPlaying(VoiceId voice) const;
    void SetSourcesPaused(bool paused);

    // Once per frame with the real time passed: moves the device on, ends what
    // has stopped and frees released instances.
    void Update(double realDeltaSeconds);

    // Instances not yet freed: those not released, and released ones still sounding.
    size_t InstanceCount() const { return _instances.size(); }

private:
    friend class EventInstance;
    friend class Bus;

    struct Instance {
        std::string Path;
        SoundEventInfo Info;
        float Volume = 1;
        std::map<std::string, float, std::less<>> Parameters;
        PlaybackState State = PlaybackState::Stopped;
        VoiceId Voice = NO_VOICE;
        bool Released = false;
    };
    struct BusState {
        float Volume = 1;
        bool Muted = false;
        bool Paused = false;
    };

    Instance* Find(std::uint32_t id);
    void Start(std::uint32_t id);
    void Stop(std::uint32_t id, StopMode mode);
    void Release(std::uint32_t id);
    void SetVolume(std::uint32_t id, float volume);
    BusState* FindBus(std::string_view path);
    void StopAllEvents(std::string_view bus, StopMode mode);
    // A bus's volume, mute or pause changed: bring its voices in line.
    void RefreshVoices(std::string_view bus);
    // The instance's volume through every bus above it (0 when one is muted).
    float EffectiveVolume(const Instance& instance) const;
    bool IsBusPaused(std::string_view bus) const;
    static bool IsWithinBus(std::string_view eventBus, std::string_view bus);

    SoundTable _table;
    std::unique_ptr<IAudioOutput> _output;
    std::map<std::uint32_t, Instance> _instances;
    std::uint32_t _nextInstance = 1;
    std::map<std::string, BusState, std::less<>> _buses;
    std::set<std::string, std::less<>> _loadedBanks;
    std::set<VoiceId> _clipVoices;
    bool _sourcesPaused = false;
    std::optional<Vector3> _lastOneShotPosition;
};

// Makes a system the main one for as long as it lives, then puts back the one before.
class ScopedMainAudio {
public:
    explicit ScopedMainAudio(AudioSystem& system);
    ~ScopedMainAudio();
    ScopedMainAudio(const ScopedMainAudio&) = delete;
    ScopedMainAudio& operator=(const ScopedMainAudio&) = delete;

private:
    AudioSystem* _previous;
};

} // namespace quelvar::platform
