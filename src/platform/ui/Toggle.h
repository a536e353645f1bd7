#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEvent.h"

namespace quelvar::platform {

class ToggleGroup;

// An on/off switch: a tap flips it, and its checkmark (any widget) shows while it is on. In an
// exclusive group a tap on the toggle that is on leaves it on.
class Toggle : public Image {
public:
    using Image::Image;

    // Raised with the new state after every change made by a tap or SetIsOn.
    UiEvent<bool> OnValueChanged;
    Weak<Widget> Checkmark;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    // Changes the state without raising OnValueChanged (nor the group's other toggles' events).
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return _group.Get(); }
    // Joins the group (none: leaves it); a toggle that is on switches the group's other one off.
    void SetGroup(ToggleGroup* group);

protected:
    void HandleClick() override;
    void LayoutSelf(IRenderer& renderer) override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    // Only the state and the event, without asking the group.
    void Apply(bool on, bool notify);

    bool _isOn = false;
    Weak<ToggleGroup> _group;
};

// Keeps at most one of its toggles on. When one switches on, the one that was on is switched
// off first, and its off notification is raised before the new one's on.
class ToggleGroup : public Widget {
public:
    using Widget::Widget;

    // The toggle that is on, or none.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;

    void Add(Toggle& toggle);
    void Remove(const Toggle& toggle);
    void SwitchOthersOff(const Toggle& on, bool notify);

    std::vector<Weak<Toggle>> _toggles;
};

} // namespace quelvar::platform
