/*
 * Switches toggles on and off and keeps a group exclusive. A tap or setter goes through Set, which
 * has the group switch the others off before Apply stores the state, shows the checkmark and
 * notifies. The group changes its other toggles through Apply directly. Toggle and group hold each
 * other weakly, so neither keeps the other alive.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace quelvar::platform {

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = _group.Get()) old->Remove(*this);
    _group = group;
    if (group) {
        group->Add(*this);
        // The joining toggle wins over one already on, which goes off without raising its event.
        if (_isOn) group->SwitchOthersOff(*this, false);
    }
}

void Toggle::HandleClick() {
    // A tap cannot leave the group with none on, though SetIsOn(false) still can.
    if (_isOn && _group) return;
    SetIsOn(!_isOn);
}

void Toggle::LayoutSelf(IRenderer&) {
    // Covers a checkmark assigned after the state last changed.
    if (auto* checkmark = Checkmark.Get()) checkmark->Visible = _isOn;
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    if (on) {
        if (auto* group = _group.Get()) group->SwitchOthersOff(*this, notify);
    }
    Apply(on, notify);
}

void Toggle::Apply(bool on, bool notify) {
    _isOn = on;
    if (auto* checkmark = Checkmark.Get()) checkmark->Visible = on;
    if (notify) OnValueChanged.Invoke(on);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& toggle : _toggles) {
        if (toggle && toggle->IsOn()) return toggle.Get();
    }
    return nullptr;
}

void ToggleGroup::Add(Toggle& toggle) {
    std::erase_if(_toggles, [](const Weak<Toggle>& each) { return !each; });
    _toggles.emplace_back(toggle);
}

void ToggleGroup::Remove(const Toggle& toggle) {
    std::erase_if(_toggles, [&toggle](const Weak<Toggle>& each) { return !each || each.Get() == &toggle; });
}

void ToggleGroup::SwitchOthersOff(const Toggle& on, bool notify) {
    // A copy: an off listener may change the group.
    const auto toggles = _toggles;
    for (const auto& toggle : toggles) {
        // Tested afresh for each entry, because an earlier off listener may have destroyed a
        // toggle or switched it off.
        if (toggle && toggle.Get() != &on && toggle->IsOn()) toggle->Apply(false, notify);
    }
}

} // namespace quelvar::platform
