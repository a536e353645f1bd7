/*
 * Gates a menu button's events behind its interactable state, and keeps a selected flag so that
 * repeated calls raise each selection event once.
 */
#include "frontend/menu/IconManager.h"

#include "graph/variables/GlobalVariables.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

void IconManager::Start() {
    if (!isInteractable) SetInteractable(false);
}

void IconManager::SetInteractable(bool interactable) {
    isInteractable = interactable;
    if (TextLabel) TextLabel->Style.Color = interactable ? InteractableTextColor : NotInteractableTextColor;
    for (const auto& object : OptionalGOToDisable)
        if (object) object->SetActive(interactable);
}

void IconManager::Select() {
    if (!isInteractable || _isSelected) return;
    // Listeners run before the flag changes, so IsSelected is still false for them.
    OnSelect.Invoke();
    _isSelected = true;
}

void IconManager::Deselect() {
    // A button disabled while selected stays selected until it is enabled and deselected.
    if (!isInteractable || !_isSelected) return;
    OnDeselect.Invoke();
    _isSelected = false;
}

void IconManager::Click() {
    if (isInteractable) OnClick.Invoke();
}

void IconManagerNewGameClick::Click() {
    if (!isInteractable) return;
    // A missing variable counts as an unfinished tutorial.
    if (tutorialCompleted && tutorialCompleted->Value) {
        OnClick.Invoke();
    } else {
        OnClickTutorial.Invoke();
    }
}

} // namespace quelvar
