/*
 * Forwards bus calls to the audio system by path. Each setter finds the bus state, changes it and
 * then has the system refresh the voices, without which sounding voices would keep their old
 * volume or pause. If the system is gone or the path unknown, setters do nothing and getters give
 * 0 or false.
 */
#include "platform/audio/Bus.h"

#include "platform/audio/AudioSystem.h"

#include <algorithm>

namespace quelvar::platform {

Bus::Bus(AudioSystem& system, std::string_view path) : _system(system), _path(path) {}

bool Bus::IsValid() const {
    return _system && _system->FindBus(_path) != nullptr;
}

void Bus::SetVolume(float volume) const {
    auto* state = _system ? _system->FindBus(_path) : nullptr;
    if (!state) return;
    // Negative volumes become 0; values above 1 pass through and amplify the product.
    state->Volume = std::max(volume, 0.0f);
    _system->RefreshVoices(_path);
}

float Bus::GetVolume() const {
    const auto* state = _system ? _system->FindBus(_path) : nullptr;
    return state ? state->Volume : 0;
}

void Bus::SetMute(bool mute) const {
    auto* state = _system ? _system->FindBus(_path) : nullptr;
    if (!state) return;
    state->Muted = mute;
    _system->RefreshVoices(_path);
}

bool Bus::GetMute() const {
    const auto* state = _system ? _system->FindBus(_path) : nullptr;
    // Tells this bus's own flag only; a muted parent does not show here.
    return state && state->Muted;
}

void Bus::SetPaused(bool paused) const {
    auto* state = _system ? _system->FindBus(_path) : nullptr;
    if (!state) return;
    state->Paused = paused;
    _system->RefreshVoices(_path);
}

bool Bus::GetPaused() const {
    const auto* state = _system ? _system->FindBus(_path) : nullptr;
    return state && state->Paused;
}

void Bus::StopAllEvents(StopMode mode) const {
    if (_system) _system->StopAllEvents(_path, mode);
}

} // namespace quelvar::platform
