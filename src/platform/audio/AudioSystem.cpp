/*
 * Turns event paths into numbered instances and keeps each one's state in step with its voice on
 * the output device. Handles call in with an id or a bus path, which is looked up again on each
 * call, so one that outlives its instance finds nothing. Bus settings are stored per bus and
 * combined along the parent chain when a voice starts or a bus changes. Update must run regularly,
 * since it alone notices voices that ended by themselves. Clip voices are tracked apart and know
 * only the sources' pause.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/HeadlessAudioOutput.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace quelvar::platform {

namespace {

// Returns a reference to the pointer, so that Main reads the same slot that ScopedMainAudio
// rewrites.
AudioSystem*& Installed() {
    static AudioSystem* installed = nullptr;
    return installed;
}

} // namespace

AudioSystem::AudioSystem(SoundTable table, std::unique_ptr<IAudioOutput> output)
    : _table(std::move(table)), _output(std::move(output)) {}

// The device is a member, so it still exists while this body stops the voices.
AudioSystem::~AudioSystem() {
    for (const auto& [id, instance] : _instances)
        _output->Stop(instance.Voice, 0);
    for (VoiceId voice : _clipVoices)
        _output->Stop(voice, 0);
}

AudioSystem& AudioSystem::Main() {
    if (Installed()) return *Installed();
    static AudioSystem silent(SoundTable(), std::make_unique<HeadlessAudioOutput>());
    return silent;
}

EventInstance AudioSystem::CreateInstance(std::string_view eventPath) {
    const SoundEventInfo* info = _table.FindEvent(eventPath);
    if (!info) {
        Log::Warning("Audio event \"{0}\" not found", eventPath);
        return {};
    }
    // Ids count up from 1, which leaves 0 to default-made handles. The new instance is silent and
    // stays in the map until it is released.
    const std::uint32_t id = _nextInstance++;
    Instance& instance = _instances[id];
    instance.Path = std::string(eventPath);
    instance.Info = *info;
    return EventInstance(*this, id);
}

void AudioSystem::PlayOneShot(std::string_view eventPath) {
    const EventInstance instance = CreateInstance(eventPath);
    // Start has to come before Release: releasing a stopped instance erases it at once, while a
    // Starting one lives until Update finds it silent. That also frees a one-shot whose file gave
    // no voice.
    instance.Start();
    instance.Release();
}

void AudioSystem::PlayOneShot(std::string_view eventPath, Vector3 position) {
    _lastOneShotPosition = position;
    PlayOneShot(eventPath);
}

Bus AudioSystem::GetBus(std::string_view path) {
    if (!_table.HasBus(path)) {
        Log::Warning("Audio bus \"{0}\" not found", path);
        return {};
    }
    return Bus(*this, path);
}

bool AudioSystem::LoadBank(std::string_view name) {
    if (!_table.HasBank(name)) {
        Log::Warning("Sound bank \"{0}\" not found", name);
        return false;
    }
    // Loads are not counted: loading a bank twice keeps one entry, and a single unload removes it.
    _loadedBanks.emplace(name);
    return true;
}

void AudioSystem::UnloadBank(std::string_view name) {
    const auto found = _loadedBanks.find(name);
    if (found != _loadedBanks.end()) _loadedBanks.erase(found);
}

VoiceId AudioSystem::PlayClip(const std::filesystem::path& file, float volume, bool loop) {
    // The empty event path marks a plain clip. Passing the current pause makes a clip started
    // during a global pause begin paused, like those already held.
    const VoiceId voice = _output->Play({"", file, volume, loop, _sourcesPaused});
    if (voice != NO_VOICE) _clipVoices.insert(voice);
    return voice;
}

void AudioSystem::StopClip(VoiceId voice) {
    // Only ids still in the clip set reach the device, so an event's voice or one already pruned
    // is left alone.
    if (_clipVoices.erase(voice) > 0) _output->Stop(voice, 0);
}

void AudioSystem::SetClipVolume(VoiceId voice, float volume) {
    if (_clipVoices.contains(voice)) _output->SetVolume(voice, volume);
}

bool AudioSystem::IsClipPlaying(VoiceId voice) const {
    return _clipVoices.contains(voice) && _output->IsPlaying(voice);
}

void AudioSystem::SetSourcesPaused(bool paused) {
    if (paused == _sourcesPaused) return;
    _sourcesPaused = paused;
    for (VoiceId voice : _clipVoices)
        _output->SetPaused(voice, paused);
}

void AudioSystem::Update(double realDeltaSeconds) {
    // The device moves first, so a voice that ends in this step is seen as silent below and its
    // released instance is freed in the same call.
    _output->Update(realDeltaSeconds);
    for (auto entry = _instances.begin(); entry != _instances.end();) {
        Instance& instance = entry->second;
        const bool sounding = instance.Voice != NO_VOICE && _output->IsPlaying(instance.Voice);
        if (instance.State == PlaybackState::Starting && sounding) {
            instance.State = PlaybackState::Playing;
        } else if (instance.State != PlaybackState::Stopped && !sounding) {
            // Covers Starting, Playing and Stopping alike: a start that got no voice, a clip that
            // ran out and a finished fade all end here.
            instance.State = PlaybackState::Stopped;
            instance.Voice = NO_VOICE;
        }
        if (instance.Released && instance.State == PlaybackState::Stopped) {
            entry = _instances.erase(entry);
        } else {
            ++entry;
        }
    }
    std::erase_if(_clipVoices, [this](VoiceId voice) { return !_output->IsPlaying(voice); });
}

AudioSystem::Instance* AudioSystem::Find(std::uint32_t id) {
    const auto found = _instances.find(id);
    return found == _instances.end() ? nullptr : &found->second;
}

void AudioSystem::Start(std::uint32_t id) {
    Instance* instance = Find(id);
    if (!instance) return;
    // Cuts the old voice before its id is overwritten; otherwise it would sound on with nothing
    // left to stop it.
    if (instance->Voice != NO_VOICE) _output->Stop(instance->Voice, 0);
    instance->Voice = _output->Play({instance->Path, instance->Info.File, EffectiveVolume(*instance),
                                     instance->Info.Loop, IsBusPaused(instance->Info.Bus)});
    instance->State = PlaybackState::Starting;
}

void AudioSystem::Stop(std::uint32_t id, StopMode mode) {
    Instance* instance = Find(id);
    if (!instance || instance->State == PlaybackState::Stopped) return;
    // A fade keeps the voice and leaves the instance as Stopping until Update sees the silence.
    // Without a fade time or a voice the stop takes effect at once, and a released instance is
    // erased here.
    if (mode == StopMode::AllowFadeOut && instance->Info.FadeOutSeconds > 0 && instance->Voice != NO_VOICE) {
        _output->Stop(instance->Voice, instance->Info.FadeOutSeconds);
        instance->State = PlaybackState::Stopping;
        return;
    }
    _output->Stop(instance->Voice, 0);
    instance->Voice = NO_VOICE;
    instance->State = PlaybackState::Stopped;
    if (instance->Released) _instances.erase(id);
}

void AudioSystem::Release(std::uint32_t id) {
    Instance* instance = Find(id);
    if (!instance) return;
    instance->Released = true;
    if (instance->State == PlaybackState::Stopped) _instances.erase(id);
}

void AudioSystem::SetVolume(std::uint32_t id, float volume) {
    Instance* instance = Find(id);
    if (!instance) return;
    instance->Volume = std::max(volume, 0.0f);
    // Without a voice the volume is just stored, and the next Start applies it. Negative values
    // become 0; there is no upper limit.
    if (instance->Voice != NO_VOICE) _output->SetVolume(instance->Voice, EffectiveVolume(*instance));
}

AudioSystem::BusState* AudioSystem::FindBus(std::string_view path) {
    const auto found = _buses.find(path);
    if (found != _buses.end()) return &found->second;
    // A bus of the table gets its state when first touched.
    return _table.HasBus(path) ? &_buses[std::string(path)] : nullptr;
}

void AudioSystem::StopAllEvents(std::string_view bus, StopMode mode) {
    // Ids are gathered first because Stop may erase a released instance, which would invalidate
    // the iterator of a loop over the map.
    std::vector<std::uint32_t> within;
    for (const auto& [id, instance] : _instances) {
        if (IsWithinBus(instance.Info.Bus, bus)) within.push_back(id);
    }
    for (std::uint32_t id : within)
        Stop(id, mode);
}

void AudioSystem::RefreshVoices(std::string_view bus) {
    for (const auto& [id, instance] : _instances) {
        if (instance.Voice == NO_VOICE || !IsWithinBus(instance.Info.Bus, bus)) continue;
        _output->SetVolume(instance.Voice, EffectiveVolume(instance));
        // Pause is worked out from the whole chain again, so unpausing a bus leaves its voices
        // paused while a parent is still paused.
        _output->SetPaused(instance.Voice, IsBusPaused(instance.Info.Bus));
    }
}

// Multiplies from the event's bus upwards. An instance at 0.5 on a bus at 0.5 under a parent at
// 0.8 plays at 0.2. A bus nobody has touched has no state and counts as full volume.
float AudioSystem::EffectiveVolume(const Instance& instance) const {
    float volume = instance.Volume;
    for (auto bus = std::string_view(instance.Info.Bus); !bus.empty(); bus = SoundTable::ParentBus(bus)) {
        const auto state = _buses.find(bus);
        if (state == _buses.end()) continue;
        if (state->second.Muted) return 0;
        volume *= state->second.Volume;
    }
    return volume;
}

bool AudioSystem::IsBusPaused(std::string_view bus) const {
    for (; !bus.empty(); bus = SoundTable::ParentBus(bus)) {
        const auto state = _buses.find(bus);
        if (state != _buses.end() && state->second.Paused) return true;
    }
    return false;
}

bool AudioSystem::IsWithinBus(std::string_view eventBus, std::string_view bus) {
    if (bus == SoundTable::ROOT_BUS || eventBus == bus) return true;
    // The slash check keeps siblings with a common prefix apart. For "bus:/Master/SFX" (15
    // characters), "bus:/Master/SFX/UI" has '/' at index 15 and matches, while "bus:/Master/SFX2"
    // has '2' and does not. The size test comes first so that the index is in range.
    return eventBus.size() > bus.size() && eventBus.starts_with(bus) && eventBus[bus.size()] == '/';
}

ScopedMainAudio::ScopedMainAudio(AudioSystem& system) : _previous(Installed()) {
    Installed() = &system;
}

// Scopes must end in reverse order of their creation, or an older pointer is put back over a newer
// one. The system must outlive its scope.
ScopedMainAudio::~ScopedMainAudio() {
    Installed() = _previous;
}

} // namespace quelvar::platform
