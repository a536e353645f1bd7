#pragma once

#include "platform/lifetime/Weak.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quelvar::platform {

class AudioSystem;

enum class PlaybackState { Playing, Stopped, Starting, Stopping };
enum class StopMode { AllowFadeOut, Immediate };

// A handle to one instance of an audio event. It reads as invalid once the
// instance is gone (released and stopped) or when its event was not found;
// every call on an invalid handle does nothing.
class EventInstance {
public:
    EventInstance() = default;

    bool IsValid() const;
    // Starts it (again, from the beginning, when it sounds already); it reads
    // as Starting until the next audio update.
    void Start() const;
    void Stop(StopMode mode) const;
    // None when the handle is invalid.
    std::optional<PlaybackState> GetPlaybackState() const;
    void SetVolume(float volume) const;
    // 0 when the handle is invalid.
    float GetVolume() const;
    void SetParameter(std::string_view name, float value) const;
    std::optional<float> GetParameter(std::string_view name) const;
    // The instance goes once it has stopped (at once when it is not sounding).
    void Release() const;

    bool operator==(const EventInstance& other) const { return _id == other._id; }

private:
    friend class AudioSystem;
    EventInstance(AudioSystem& system, std::uint32_t id);

    Weak<AudioSystem> _system;
    std::uint32_t _id = 0;
};

} // namespace quelvar::platform
