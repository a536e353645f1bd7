/*
 * Lets the inherited click sound through only if the toggle still exists and reads as on during
 * the call.
 */
#include "core/sound/OnUIToggleClickedSoundPlayer.h"

#include "platform/audio/AudioSystem.h"

namespace quelvar {

OnUIToggleClickedSoundPlayer::OnUIToggleClickedSoundPlayer(platform::Weak<platform::Toggle> toggle)
    : _toggle(toggle) {}

void OnUIToggleClickedSoundPlayer::PlaySound() {
    const auto* toggle = _toggle.Get();
    if (toggle && toggle->IsOn()) OnUIClickedSoundPlayer::PlaySound();
}

} // namespace quelvar
