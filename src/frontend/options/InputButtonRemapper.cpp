/*
 * Lists rows for rebinding keyboard keys and carries one rebind from click to save. The remapper's
 * Start makes the rows, a row's Click opens the shared panel for itself, and the panel's Update
 * passes the first accepted key back to the row's Set. Set changes the live controller map, saves
 * through the input map's store and redraws the row.
 */
#include "frontend/options/InputButtonRemapper.h"

#include "platform/input/IInput.h"
#include "platform/input/InputMapper.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace quelvar {

namespace {

using platform::ControllerType;
using platform::InputMapper;
using platform::Key;
using platform::Log;
using platform::Pole;

constexpr int MOVEMENT_CATEGORY = 3;
constexpr int REMAPPABLE_ACTIONS = 1;

// A term without a translation is shown as it is.
std::string Translate(const std::string& term) {
    return platform::Localization::Instance().GetTranslation(term).value_or(term);
}

} // namespace

// Null when the mapper, the player or the map is missing, so callers must test the result at each
// use.
platform::ControllerMap* ControllerMapRef::Resolve() const {
    auto* mapper = InputMapper::Current();
    auto* player = mapper ? mapper->FindPlayer(playerId) : nullptr;
    return player ? player->FindMap(type, controllerId, categoryId, layoutId) : nullptr;
}

bool IsFunctionKey(Key key) {
    switch (key) {
    case Key::Escape:
    case Key::Return:
    case Key::Tab:
    case Key::Backspace:
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::LeftControl:
    case Key::ControllerStart:
        return true;
    default:
        // Relies on F1 to F12 being consecutive in the Key enum.
        return key >= Key::F1 && key <= Key::F12;
    }
}

void AssignableButtonTemplate::Init(int actionId, ControllerMapRef map, Pole pole, PoolButtonPanel* panel) {
    _actionId = actionId;
    _map = map;
    _pole = pole;
    _poolButtonPanel = panel;
    _initialized = true;
    RefreshDesc();
}

void AssignableButtonTemplate::RefreshDesc() {
    // OnEnable can run before Init, when the row has no action or map yet.
    if (!_initialized) return;
    auto* mapper = InputMapper::Current();
    const auto* action = mapper ? mapper->Configuration().Action(_actionId) : nullptr;
    const auto* map = _map.Resolve();
    if (!action || !map) return;
    const auto bindings = map->BindingsOf(_actionId);
    const platform::ActionElementMap* shown = nullptr;
    std::string name;
    if (action->type == platform::ElementType::Button) {
        name = action->descriptiveName;
        if (!bindings.empty()) shown = bindings.front();
    } else {
        name = _pole == Pole::Negative ? action->negativeDescriptiveName : action->positiveDescriptiveName;
        // With several bindings on the pole the last one wins, whereas a button action shows its
        // first.
        for (const auto* binding : bindings)
            if (binding->axisContribution == _pole) shown = binding;
    }
    // Kept so that Set replaces the binding on display instead of adding a second one.
    _aem = shown ? std::optional<int>(shown->elementMapId) : std::nullopt;
    if (actionName) actionName->Text = Translate(name);
    // A pole with no binding shows no key.
    if (actionButton)
        actionButton->Text = shown && shown->keyCode ? std::string(platform::KeyName(*shown->keyCode)) : "";
}

void AssignableButtonTemplate::Click() {
    if (!_initialized) return;
    auto* mapper = InputMapper::Current();
    const auto* action = mapper ? mapper->Configuration().Action(_actionId) : nullptr;
    Log::Info("Pracujemy na {0}", action ? action->name : std::string());
    if (_poolButtonPanel) _poolButtonPanel->Show(*this);
}

void AssignableButtonTemplate::Set(Key key) {
    if (!_initialized) return;
    auto* map = _map.Resolve();
    if (!map) return;
    platform::ActionElementMap binding;
    binding.controllerType = _map.type;
    binding.keyCode = key;
    binding.actionId = _actionId;
    binding.axisContribution = _pole;
    // Add covers both a row that had no binding and a Replace that fails.
    if (!_aem || !map->Replace(*_aem, binding)) map->Add(binding);
    if (auto* store = InputMapper::Current()->UserDataStore()) store->Save();
    RefreshDesc();
}

// One panel serves the rows it is given to; a later call redirects the next key to the new row.
void PoolButtonPanel::Show(AssignableButtonTemplate& row) {
    Object().SetActive(true);
    _assignableButton = &row;
}

void PoolButtonPanel::Update() {
    // A key taken last frame closed the wait by setting the time to the limit.
    _currentTime += static_cast<float>(platform::Engine::Current().Clock().DeltaTime());
    // With a timeout of 5, a taken key sets the time to 5; the next frame adds, say, 0.016, and
    // 5.016 closes the panel and resets the time.
    if (_currentTime > timeout) {
        _currentTime = 0;
        Object().SetActive(false);
        return;
    }
    const auto* input = platform::IInput::Current();
    // At exactly the limit, as after a frame with zero delta, the panel takes no second key.
    if (!input || _currentTime >= timeout) return;
    for (size_t index = 0; index < platform::KEY_COUNT; ++index) {
        const auto key = static_cast<Key>(index);
        // An ignored key does not end the scan, so Escape pressed together with A still binds A.
        if (!input->KeyPressed(key) || IsFunctionKey(key)) continue;
        Log::Info("Detected key code: {0}", platform::KeyName(key));
        if (_assignableButton) _assignableButton->Set(key);
        _currentTime = timeout;
        return;
    }
}

void InputButtonRemapper::Start() {
    auto* mapper = InputMapper::Current();
    auto* player = mapper ? mapper->FindPlayer(0) : nullptr;
    if (!player) return;
    std::optional<ControllerMapRef> kept;
    for (const auto& map : player->Maps(ControllerType::Keyboard, 0)) {
        if (map.categoryId != MOVEMENT_CATEGORY) continue;
        Log::Info("Movement map {0}", map.id);
        // With several enabled maps in the category, the last one is kept.
        if (map.enabled)
            kept = ControllerMapRef{0, ControllerType::Keyboard, 0, map.categoryId, map.layoutId};
    }
    if (!kept) return;
    // A copy, so sorting by id leaves the configuration's own order alone.
    auto actions = mapper->Configuration().actions;
    std::sort(actions.begin(), actions.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    for (const auto& action : actions) {
        if (!action.userAssignable || action.categoryId != REMAPPABLE_ACTIONS) continue;
        const bool axis = action.type == platform::ElementType::Axis;
        // A button action gets a positive row only; an axis gets two, positive first.
        for (auto pole : {Pole::Positive, Pole::Negative}) {
            if (pole == Pole::Negative && !axis) break;
            _buttonTemplate(Object()).Init(action.id, *kept, pole, _poolButtonPanel.Get());
        }
    }
}

} // namespace quelvar
