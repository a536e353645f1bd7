#pragma once

#include "platform/input/ControllerMap.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

#include <functional>
#include <optional>

namespace quelvar {

class PoolButtonPanel;

// Which map of the input map a row edits; looked up at each use, as loads replace maps.
struct ControllerMapRef {
    int playerId = 0;
    platform::ControllerType type = platform::ControllerType::Keyboard;
    int controllerId = 0;
    int categoryId = 0;
    int layoutId = 0;

    platform::ControllerMap* Resolve() const;
};

// One row of the remapping screen: an action pole and the key bound to it.
class AssignableButtonTemplate : public platform::Component {
public:
    platform::Weak<platform::Label> actionName;
    platform::Weak<platform::Label> actionButton;

    void Init(int actionId, ControllerMapRef map, platform::Pole pole, PoolButtonPanel* panel);
    void RefreshDesc();
    void Click();
    // The pole's binding gets the key, with no modifiers (one is added when the pole had none), and the
    // input map's store saves.
    void Set(platform::Key key);

    int ActionId() const { return _actionId; }
    platform::Pole RowPole() const { return _pole; }

protected:
    void OnEnable() override { RefreshDesc(); }

private:
    int _actionId = 0;
    ControllerMapRef _map;
    platform::Pole _pole = platform::Pole::Positive;
    // The element map id of the binding shown; none when the pole has no binding.
    std::optional<int> _aem;
    platform::Weak<PoolButtonPanel> _poolButtonPanel;
    bool _initialized = false;
};

// Waits for the next key for a row, for a few seconds of game time.
class PoolButtonPanel : public platform::Component {
public:
    float timeout = 5;

    void Show(AssignableButtonTemplate& row);
    float CurrentTime() const { return _currentTime; }

protected:
    void Update() override;

private:
    platform::Weak<AssignableButtonTemplate> _assignableButton;
    float _currentTime = 0;
};

// Lists a row per remappable action pole of player 0's movement map.
class InputButtonRemapper : public platform::Component {
public:
    // Makes a row under the given object (the authored template).
    using RowTemplate = std::function<AssignableButtonTemplate&(platform::SceneObject& parent)>;

    InputButtonRemapper(RowTemplate buttonTemplate, PoolButtonPanel* panel)
        : _buttonTemplate(std::move(buttonTemplate)), _poolButtonPanel(panel) {}

protected:
    void Start() override;

private:
    RowTemplate _buttonTemplate;
    platform::Weak<PoolButtonPanel> _poolButtonPanel;
};

// Keys a remap ignores: arrows, function keys and the like.
bool IsFunctionKey(platform::Key key);

} // namespace quelvar
