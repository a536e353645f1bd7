/*
 * Both entry points end in a one-shot on the main audio system, and an empty path plays nothing.
 */
#include "core/sound/PlaySoundToAnimation.h"

#include "platform/audio/AudioSystem.h"

namespace quelvar {

void PlaySoundToAnimation::PlaySound() {
    PlaySoundFromString(_audioEvent);
}

void PlaySoundToAnimation::PlaySoundFromString(const std::string& eventPath) {
    if (!eventPath.empty()) platform::AudioSystem::Main().PlayOneShot(eventPath);
}

} // namespace quelvar
