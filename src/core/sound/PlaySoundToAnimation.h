#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace quelvar {

// Plays audio events as one-shots at the world origin; its methods are
// called by animation events.
class PlaySoundToAnimation : public platform::Component {
public:
    explicit PlaySoundToAnimation(std::string audioEvent = {}) : _audioEvent(std::move(audioEvent)) {}

    void PlaySound();
    void PlaySoundFromString(const std::string& eventPath);

private:
    std::string _audioEvent;
};

} // namespace quelvar
