#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

namespace quelvar {

class MenuManager;

// The main menu's question whether to quit.
class ExitPromptPanel : public platform::Component {
public:
    void Show();
    void SetMenuManager(MenuManager& menuManager);
    void OnClickExitGame();
    void OnClickGoBackToGame();

private:
    platform::Weak<MenuManager> _remasterMenuManager;
};

} // namespace quelvar
