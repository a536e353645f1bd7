#pragma once

#include "platform/lifetime/Weak.h"

namespace quelvar {

namespace platform {
class Animator;
class SceneObject;
} // namespace platform

enum class ELampState { NONE = 0, RED = 1, YELLOW = 2, YELLOW_BLINKING = 3, GREEN = 4 };

// The three-lamp light of a prop (a ship system, a console, the day display).
class Lamps {
public:
    static constexpr const char* BLINK_PARAMETER = "Blink";

    struct Lamp {
        platform::Weak<platform::SceneObject> _lamp;
        // Optional; boolean parameter "Blink".
        platform::Weak<platform::Animator> _animator;

        // The lamp's object on or off (when set), then its blinking, when its animator's object is active.
        void SetLampActive(bool visible, bool blinking) const;
    };

    Lamps() = default;
    Lamps(Lamp green, Lamp yellow, Lamp red) : _green(green), _yellow(yellow), _red(red) {}

    // Throws std::out_of_range naming "lampState" for a value outside the enumeration, after
    // none of the lamps changed.
    void SetLampBasedOnState(ELampState lampState) const;

private:
    Lamp _green;
    Lamp _yellow;
    Lamp _red;
};

} // namespace quelvar
