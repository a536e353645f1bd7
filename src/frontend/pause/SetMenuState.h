#pragma once

#include "frontend/pause/PauseMenu.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace quelvar {

// Tells the pause menu which state its scene is in; a gameplay scene waits
// for the scene change that brought it to end first.
class SetMenuState : public platform::Component {
public:
    explicit SetMenuState(PauseMenu::EGameState gameState) : _gameState(gameState) {}

    PauseMenu::EGameState GameState() const { return _gameState; }

protected:
    void Start() override;

private:
    platform::Routine SetState();

    PauseMenu::EGameState _gameState;
};

// "Menu" or "GamePlay".
const char* NameOf(PauseMenu::EGameState state);

// The button of a scene that opens and closes the pause menu.
class CallPauseMenu : public platform::Component {
public:
    void OpenPauseMenu();
};

} // namespace quelvar
