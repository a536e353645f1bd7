/*
 * Links one controls scheme's toggle to the saved keyboard layout: enabling the component selects
 * the toggle on a match, and its sounds reach the menu manager only while it is selected.
 */
#include "frontend/options/KeyboardSchema.h"

#include "frontend/menu/MenuManager.h"
#include "frontend/settings/SettingsSO.h"

namespace quelvar {

void KeyboardSchema::PlayAudo(const std::string& eventPath) {
    if (toggle && toggle->IsOn() && menuManager) menuManager->PlayAudio(eventPath);
}

void KeyboardSchema::OnEnable() {
    if (toggle && settings && settings->RuntimeData().keyboardMap == map) toggle->SetIsOn(true);
}

} // namespace quelvar
