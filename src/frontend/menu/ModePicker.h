#pragma once

#include "frontend/menu/PickDeruviridodo.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

class MenuManager;

// The menu's game-mode picker, its titles from content/scenes/Menu.json, starting the runs it
// can start through the manager.
PickDeruviridodo& AddModePicker(platform::SceneObject& menu, MenuManager& manager);

// Picks the mode and starts it, as the menu's New game and Survival buttons do.
void StartMode(const platform::Weak<PickDeruviridodo>& picker, EGameModes mode);

} // namespace quelvar
