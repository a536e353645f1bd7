#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Toggle.h"

#include <string>

namespace quelvar {

class MenuManager;
class SettingsSO;

// One controls scheme's toggle; it shows on when the saved scheme is its own.
class KeyboardSchema : public platform::Component {
public:
    KeyboardSchema(platform::Weak<platform::Toggle> toggle, std::string map, SettingsSO* settings)
        : toggle(std::move(toggle)), map(std::move(map)), settings(settings) {}

    platform::Weak<platform::Toggle> toggle;
    // The keyboard layout of this scheme, matched exactly against the saved one.
    std::string map;
    SettingsSO* settings;
    platform::Weak<MenuManager> menuManager;

    // Only while the toggle is on.
    void PlayAudo(const std::string& eventPath);

protected:
    // Switches the toggle on, never off: the group switches the others off.
    void OnEnable() override;
};

} // namespace quelvar
