#pragma once

#include "scavenge/actions/EventAction.h"

#include <string>
#include <vector>

namespace quelvar {

namespace platform {
class AudioSource;
}

// Plays a middleware event as a one-shot at the world origin.
class PlaySoundEventAction : public EventAction {
public:
    std::string Path;

protected:
    void Act(const EventActionArgs* args) override;
};

// Plays one of its sources, picked at random.
class PlaySoundAction : public EventAction {
public:
    std::vector<platform::Weak<platform::AudioSource>> Sounds;

protected:
    void Act(const EventActionArgs* args) override;
};

class SoundAction : public PlaySoundAction {};

} // namespace quelvar
