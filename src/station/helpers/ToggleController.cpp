/*
 * Forwards a toggle's changes to the subclass's action, unless the change comes from
 * SetToggleWithoutInvokingValueChange.
 */
#include "station/helpers/ToggleController.h"

#include "platform/ui/Toggle.h"

namespace quelvar {

void ToggleController::SetToggle(platform::Toggle* toggle) {
    _toggle = toggle;
    if (toggle)
        toggle->OnValueChanged.AddListener(
            platform::UiEvent<bool>::Listener::Bind<&ToggleController::OnValueChange>(*this));
}

void ToggleController::OnValueChange(bool value) {
    if (!_settingToggleWithoutValueChange) OnToggleValueChangedAction(value);
}

void ToggleController::SetToggleWithoutInvokingValueChange(bool value) {
    auto* toggle = _toggle.Get();
    if (!toggle) return;
    // Raised around SetIsOn so that a notification sent inside that call finds it set and skips
    // the action.
    _settingToggleWithoutValueChange = true;
    toggle->SetIsOn(value);
    _settingToggleWithoutValueChange = false;
}

} // namespace quelvar
