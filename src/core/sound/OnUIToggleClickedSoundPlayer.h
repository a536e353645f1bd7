#pragma once

#include "core/sound/OnUIClickedSoundPlayer.h"
#include "platform/lifetime/Weak.h"
#include "platform/ui/Toggle.h"

namespace quelvar {

// The click sound of a toggle: heard when the toggle is switched on, not when it goes off.
class OnUIToggleClickedSoundPlayer : public OnUIClickedSoundPlayer {
public:
    explicit OnUIToggleClickedSoundPlayer(platform::Weak<platform::Toggle> toggle);

    void PlaySound() override;

private:
    platform::Weak<platform::Toggle> _toggle;
};

} // namespace quelvar
