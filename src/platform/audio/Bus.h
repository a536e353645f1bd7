#pragma once

#include "platform/audio/EventInstance.h"
#include "platform/lifetime/Weak.h"

#include <string>
#include <string_view>

namespace quelvar::platform {

class AudioSystem;

// A handle to a mixing bus by path ("bus:/Master/SFX"); a bus holds every
// bus below it. Invalid when the path names no bus.
class Bus {
public:
    Bus() = default;

    bool IsValid() const;
    void SetVolume(float volume) const;
    float GetVolume() const;
    void SetMute(bool mute) const;
    bool GetMute() const;
    void SetPaused(bool paused) const;
    bool GetPaused() const;
    // Stops every instance that plays on this bus or below it.
    void StopAllEvents(StopMode mode) const;

private:
    friend class AudioSystem;
    Bus(AudioSystem& system, std::string_view path);

    Weak<AudioSystem> _system;
    std::string _path;
};

} // namespace quelvar::platform
