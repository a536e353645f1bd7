#pragma once

#include "platform/lifetime/Weak.h"

namespace quelvar {

// Whether the game is in gameplay, where the pause action shows the pause
// menu, or in a menu. The game's one pause menu keeps it; the flows that start
// and end gameplay set it.
class PauseGameState {
public:
    enum class EGameState { Menu = 0, GamePlay = 1 };

    // The pause menu's state; none before the menu exists.
    static PauseGameState* Instance() { return _stateInstance.Get(); }

    EGameState CurrentGameState() const { return _currentGameState; }
    void SetCurrentGameState(EGameState state) { _currentGameState = state; }

protected:
    ~PauseGameState() = default;

    static inline platform::Weak<PauseGameState> _stateInstance;

private:
    EGameState _currentGameState = EGameState::Menu;
};

} // namespace quelvar
