#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace quelvar {

class GlobalBoolVariable;

// A menu button with an interactable state: its label takes the state's
// colour and its optional objects show only while it can be used.
class IconManager : public platform::Component {
public:
    bool isInteractable = true;
    platform::Weak<platform::Label> TextLabel;
    platform::Color InteractableTextColor{235, 235, 235, 255};
    platform::Color NotInteractableTextColor{120, 120, 120, 255};
    std::vector<platform::Weak<platform::SceneObject>> OptionalGOToDisable;
    platform::UiEvent<> OnSelect;
    platform::UiEvent<> OnDeselect;
    platform::UiEvent<> OnClick;

    void SetInteractable(bool interactable);
    void Select();
    void Deselect();
    virtual void Click();
    bool IsSelected() const { return _isSelected; }

protected:
    void Start() override;

private:
    bool _isSelected = false;
};

// The new-game button: a player who never finished the tutorial is led into it.
class IconManagerNewGameClick : public IconManager {
public:
    GlobalBoolVariable* tutorialCompleted = nullptr;
    platform::UiEvent<> OnClickTutorial;

    void Click() override;
};

} // namespace quelvar
