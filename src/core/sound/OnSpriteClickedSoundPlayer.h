#pragma once

#include "platform/audio/EventInstance.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"

namespace quelvar {

class SoundSlot;

// Plays its sound slot when its sprite is tapped; with the check on, not
// while the sound it started last still plays.
class OnSpriteClickedSoundPlayer : public platform::Component {
public:
    explicit OnSpriteClickedSoundPlayer(bool checkIfPreviousSoundIsStopped = false)
        : _checkIfPreviousSoundIsStopped(checkIfPreviousSoundIsStopped) {}

    quelvar::SoundSlot* SoundSlot() const { return _soundSlot; }
    void SetSoundSlot(quelvar::SoundSlot* slot) { _soundSlot = slot; }

    // A press and release over the sprite, with the touches down at that
    // moment: plays only for a touch that is not over the interface.
    void OnSpriteTapped(int touchCount, platform::Point firstTouch);

    bool IsPreviousSoundStopped() const;

private:
    quelvar::SoundSlot* _soundSlot = nullptr;
    bool _checkIfPreviousSoundIsStopped;
    // Released when it starts, so the middleware frees it once it has stopped.
    platform::EventInstance _previousEventInstance;
};

} // namespace quelvar
