#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"

namespace quelvar {

namespace platform {
class Toggle;
}

// Wraps a toggle whose switching runs the kind's action, and which can also be set without it
// (restoring saved choices, resetting at night).
class ToggleController : public TZBehaviour {
public:
    // The scene hands the toggle over; its change notification then runs OnValueChange.
    void SetToggle(platform::Toggle* toggle);
    platform::Toggle* Toggle() const { return _toggle.Get(); }

    // Bound to the toggle's change notification.
    void OnValueChange(bool value);
    void SetToggleWithoutInvokingValueChange(bool value);

protected:
    virtual void OnToggleValueChangedAction(bool value) = 0;

private:
    platform::Weak<platform::Toggle> _toggle;
    bool _settingToggleWithoutValueChange = false;
};

} // namespace quelvar
