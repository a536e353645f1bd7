/*
 * Connects the game-mode picker to the menu manager: titles come from the settings, and the
 * picker's start events call the manager. StartMode drives that same picker from a button.
 */
#include "frontend/menu/ModePicker.h"

#include "core/flow/SceneSettings.h"
#include "frontend/menu/MenuManager.h"

namespace quelvar {

using namespace platform;

PickDeruviridodo& AddModePicker(SceneObject& menu, MenuManager& manager) {
    auto& picker = menu.CreateChild("ModePicker").AddComponent<PickDeruviridodo>();
    const SceneSettings file("Menu", "PickDeruviridodo");
    file.Read("normal", picker.normal.Term);
    file.Read("survival", picker.survival.Term);
    file.Read("tutorial", picker.tutorial.Term);
    const Weak<MenuManager> target(&manager);
    // The weak reference lets the picker outlive the manager; the event then does nothing.
    picker.onStartNewGame.Add(GenericEvent<>::Handler::FromFunction([target] {
        if (target) target->StartNewGame();
    }));
    picker.onStartSurvival.Add(GenericEvent<>::Handler::FromFunction([target] {
        if (target) target->StartSurvival();
    }));
    return picker;
}

void StartMode(const Weak<PickDeruviridodo>& picker, EGameModes mode) {
    if (!picker) return;
    // StartGame takes no argument, so the mode has to be set before it.
    picker->SetGameMode(mode);
    picker->StartGame();
}

} // namespace quelvar
