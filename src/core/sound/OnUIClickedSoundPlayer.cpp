#include "core/sound/OnUIClickedSoundPlayer.h"

#include "core/sound/SoundSlot.h"
#include "platform/audio/AudioSystem.h"

namespace quelvar {

void OnUIClickedSoundPlayer::PlaySound() {
    // A missing slot goes to the middleware as an empty path, which reports it.
    _playEvent = platform::AudioSystem::Main().CreateInstance(_soundSlot ? _soundSlot->SoundEventName() : "");
    _playEvent.Start();
    _playEvent.Release();
}

} // namespace quelvar
