#pragma once

#include "platform/audio/EventInstance.h"
#include "platform/scene/Component.h"

namespace quelvar {

class SoundSlot;

// Plays its sound slot when the interface control beside it is clicked (its
// PlaySound is bound to the click).
class OnUIClickedSoundPlayer : public platform::Component {
public:
    quelvar::SoundSlot* SoundSlot() const { return _soundSlot; }
    void SetSoundSlot(quelvar::SoundSlot* slot) { _soundSlot = slot; }

    // The instance it started last; released when it started, so it reads as
    // invalid once it has stopped.
    const platform::EventInstance& PlayEvent() const { return _playEvent; }

    virtual void PlaySound();

private:
    quelvar::SoundSlot* _soundSlot = nullptr;
    platform::EventInstance _playEvent;
};

} // namespace quelvar
