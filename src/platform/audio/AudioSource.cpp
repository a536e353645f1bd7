/*
 * Keeps at most one voice per source: playing stops the old one first, and a clip that ran out
 * still needs the system's answer.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"

namespace quelvar::platform {

void AudioSource::Play() {
    Stop();
    if (Clip) _voice = AudioSystem::Main().PlayClip(Clip->File, Volume, Loop);
}

void AudioSource::Stop() {
    if (_voice == NO_VOICE) return;
    AudioSystem::Main().StopClip(_voice);
    _voice = NO_VOICE;
}

bool AudioSource::IsPlaying() const {
    return _voice != NO_VOICE && AudioSystem::Main().IsClipPlaying(_voice);
}

} // namespace quelvar::platform
