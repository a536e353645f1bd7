/*
 * Turns one lamp state into on, off and blinking settings for three lamps, each of which may lack
 * an object or an animator. A state lights at most one lamp, and only yellow can blink.
 */
#include "station/windows/Lamps.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>

namespace quelvar {

void Lamps::Lamp::SetLampActive(bool visible, bool blinking) const {
    // Switched before the animator test, which may depend on it: an animator on the lamp's own
    // object isn't active until the lamp is.
    if (auto* lamp = _lamp.Get()) lamp->SetActive(visible);
    auto* animator = _animator.Get();
    if (animator && animator->Object().ActiveInHierarchy()) animator->SetBool(BLINK_PARAMETER, blinking);
}

void Lamps::SetLampBasedOnState(ELampState lampState) const {
    // The order of the changes is the authored one; listeners of the lamp objects see it.
    switch (lampState) {
    // Leaves the lamps as the previous state set them; it doesn't switch them off.
    case ELampState::NONE:
        return;
    case ELampState::RED:
        _red.SetLampActive(true, false);
        _green.SetLampActive(false, false);
        _yellow.SetLampActive(false, false);
        return;
    case ELampState::YELLOW:
    case ELampState::YELLOW_BLINKING:
        _green.SetLampActive(false, false);
        _yellow.SetLampActive(true, lampState == ELampState::YELLOW_BLINKING);
        _red.SetLampActive(false, false);
        return;
    case ELampState::GREEN:
        _yellow.SetLampActive(false, false);
        _red.SetLampActive(false, false);
        _green.SetLampActive(true, false);
        return;
    }
    // Reached only by a value cast from outside the enumeration, such as 5, since each enumerator
    // returns above.
    throw std::out_of_range("lampState");
}

} // namespace quelvar
