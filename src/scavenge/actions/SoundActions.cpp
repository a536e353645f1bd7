/*
 * Plays sounds for event actions, either by event path or through a randomly picked source.
 */
#include "scavenge/actions/SoundActions.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace quelvar {

void PlaySoundEventAction::Act(const EventActionArgs*) {
    if (!Path.empty()) platform::AudioSystem::Main().PlayOneShot(Path, {});
}

void PlaySoundAction::Act(const EventActionArgs*) {
    if (Sounds.empty()) {
        platform::Log::Error("No sound effects present");
        return;
    }
    // The upper bound passed is the list's size, one past the last valid index, so this relies on
    // Range excluding it.
    const auto& pick =
        Sounds[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(Sounds.size())))];
    if (auto* source = pick.Get()) source->Play();
}

} // namespace quelvar
