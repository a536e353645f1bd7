/*
 * Forwards calls on one event instance to the audio system by id. The weak reference covers a
 * system that was destroyed, and the id lookup covers an instance that was freed, so a handle may
 * be kept longer than either.
 */
#include "platform/audio/EventInstance.h"

#include "platform/audio/AudioSystem.h"

namespace quelvar::platform {

bool EventInstance::IsValid() const {
    return _system && _system->Find(_id) != nullptr;
}

void EventInstance::Start() const {
    if (_system) _system->Start(_id);
}

void EventInstance::Stop(StopMode mode) const {
    if (_system) _system->Stop(_id, mode);
}

std::optional<PlaybackState> EventInstance::GetPlaybackState() const {
    const auto* instance = _system ? _system->Find(_id) : nullptr;
    if (!instance) return std::nullopt;
    return instance->State;
}

void EventInstance::SetVolume(float volume) const {
    if (_system) _system->SetVolume(_id, volume);
}

float EventInstance::GetVolume() const {
    const auto* instance = _system ? _system->Find(_id) : nullptr;
    return instance ? instance->Volume : 0;
}

// Parameters are only stored on the instance and read back by GetParameter; they do not affect its
// voice. Setting a name again replaces its value.
void EventInstance::SetParameter(std::string_view name, float value) const {
    if (auto* instance = _system ? _system->Find(_id) : nullptr)
        instance->Parameters[std::string(name)] = value;
}

// None stands both for an invalid handle and for a name that was never set.
std::optional<float> EventInstance::GetParameter(std::string_view name) const {
    const auto* instance = _system ? _system->Find(_id) : nullptr;
    if (!instance) return std::nullopt;
    const auto found = instance->Parameters.find(name);
    if (found == instance->Parameters.end()) return std::nullopt;
    return found->second;
}

void EventInstance::Release() const {
    if (_system) _system->Release(_id);
}

EventInstance::EventInstance(AudioSystem& system, std::uint32_t id) : _system(system), _id(id) {}

} // namespace quelvar::platform
