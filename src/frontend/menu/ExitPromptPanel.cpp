/*
 * Shows and hides its own object as the prompt, and passes a confirmed exit to the menu manager,
 * which must be set first or the click does nothing.
 */
#include "frontend/menu/ExitPromptPanel.h"

#include "frontend/menu/MenuManager.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

void ExitPromptPanel::Show() {
    Object().SetActive(true);
}

void ExitPromptPanel::SetMenuManager(MenuManager& menuManager) {
    _remasterMenuManager = &menuManager;
}

void ExitPromptPanel::OnClickExitGame() {
    if (_remasterMenuManager) _remasterMenuManager->ExitGame();
}

void ExitPromptPanel::OnClickGoBackToGame() {
    Object().SetActive(false);
}

} // namespace quelvar
