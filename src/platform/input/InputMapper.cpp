/*
 * Answers how far an action is pushed, or whether its button is down, by walking one player's
 * enabled bindings and polling IInput for each. The constructor turns the authored configuration
 * into players with default maps; joysticks and custom controllers that arrive later get theirs
 * under their own type and id. Queries go through AnyBinding, which checks that the player has the
 * controller before handing its bindings to a visitor from AnyKey, GetAxis or MouseButton.
 * LoadMaps and the import methods lay saved texts over these defaults and keep the old state when
 * a text cannot be read.
 */
#include "platform/input/InputMapper.h"

#include "platform/input/IInput.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace quelvar::platform {

namespace {

using json::Json;

} // namespace

// Writes id and name too, though Import reads back just the two sensitivities.
std::string InputBehavior::ToText() const {
    return json::DumpCompact(Json{{"id", id},
                                  {"name", name},
                                  {"joystickAxisSensitivity", joystickAxisSensitivity},
                                  {"mouseXYAxisSensitivity", mouseXYAxisSensitivity}});
}

bool InputBehavior::Import(std::string_view text) {
    try {
        const auto value = Json::parse(text);
        // Both values go into a copy first: if the second is missing or not a number, the
        // exception leaves this behaviour as it was, not half updated. The copy also carries the
        // current id and name over, whatever the text says.
        InputBehavior read = *this;
        read.joystickAxisSensitivity = value.at("joystickAxisSensitivity").get<float>();
        read.mouseXYAxisSensitivity = value.at("mouseXYAxisSensitivity").get<float>();
        *this = read;
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("Input behaviour {0}: unreadable text skipped: {1}", id, failure.what());
        return false;
    }
}

std::string Joystick::CalibrationText() const {
    Json axes = Json::array();
    for (float deadZone : deadZones)
        axes.push_back(Json{{"deadZone", deadZone}});
    return json::DumpCompact(Json{{"axes", std::move(axes)}});
}

bool Joystick::ImportCalibration(std::string_view text) {
    // An empty text is refused without a warning, unlike one that fails to parse.
    if (text.empty()) return false;
    try {
        std::vector<float> read;
        // Named: a range over a member of a temporary would outlive the temporary.
        const Json parsed = Json::parse(text);
        for (const auto& axis : parsed.at("axes"))
            read.push_back(axis.at("deadZone").get<float>());
        // Replaces the whole list, so its length follows the text: two axes in the text leave two
        // dead zones, and AxisValue then applies none to axes 2 and 3.
        deadZones = std::move(read);
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("Joystick {0}: unreadable calibration skipped: {1}", hardwareIdentifier, failure.what());
        return false;
    }
}

bool MappedPlayer::HasJoystick(int joystickId) const {
    return std::find(joystickIds.begin(), joystickIds.end(), joystickId) != joystickIds.end();
}

// Keyboard and mouse exist once per player under id 0, so any other id is refused for them.
// Joystick and custom ids are looked up in the player's own lists.
bool MappedPlayer::HasController(ControllerType type, int controllerId) const {
    switch (type) {
    case ControllerType::Keyboard:
        return hasKeyboard && controllerId == 0;
    case ControllerType::Mouse:
        return hasMouse && controllerId == 0;
    case ControllerType::Joystick:
        return HasJoystick(controllerId);
    case ControllerType::Custom:
        return std::find(customControllerIds.begin(), customControllerIds.end(), controllerId) !=
               customControllerIds.end();
    }
    return false;
}

std::vector<ControllerMap>& MappedPlayer::Maps(ControllerType type, int controllerId) {
    // Indexing creates an empty list for a controller not seen before, so callers can fill it
    // straight away. The reference survives later additions for other controllers, since std::map
    // does not move its elements.
    return _maps[{type, controllerId}];
}

// The lookup for const readers: unlike Maps it adds no entry, and null means no list was ever
// created for this controller.
const std::vector<ControllerMap>* MappedPlayer::FindMaps(ControllerType type, int controllerId) const {
    const auto found = _maps.find({type, controllerId});
    return found == _maps.end() ? nullptr : &found->second;
}

// Goes through Maps, so even a failed search leaves an empty list behind for the controller. The
// pointer returned is into that list and holds until maps are added to it or cleared.
ControllerMap* MappedPlayer::FindMap(ControllerType type, int controllerId, int categoryId, int layoutId) {
    for (auto& map : Maps(type, controllerId))
        if (map.categoryId == categoryId && map.layoutId == layoutId) return &map;
    return nullptr;
}

InputBehavior* MappedPlayer::FindBehavior(int id) {
    for (auto& behavior : behaviors)
        if (behavior.id == id) return &behavior;
    return nullptr;
}

void MappedPlayer::LoadMaps(ControllerType type, int controllerId, const std::vector<std::string>& texts) {
    auto& maps = Maps(type, controllerId);
    for (const auto& text : texts) {
        std::string error;
        auto map = ControllerMap::FromText(text, error);
        // A text can parse well and still describe another controller type. Storing it here would
        // put, say, mouse bindings under a keyboard key, where they would be read as keyboard
        // ones.
        if (!map || map->controllerType != type) {
            Log::Warning("{0}: unreadable {1} map skipped: {2}", _name, ControllerTypeName(type),
                         map ? "another controller's map" : error);
            continue;
        }
        // Category and layout together identify a map within one controller's list. Replacing the
        // match keeps the pair unique, so of two texts for the same pair the later wins, and maps
        // no text mentions stay as they were.
        auto same = std::find_if(maps.begin(), maps.end(), [&](const ControllerMap& existing) {
            return existing.categoryId == map->categoryId && existing.layoutId == map->layoutId;
        });
        if (same != maps.end()) {
            *same = std::move(*map);
        } else {
            maps.push_back(std::move(*map));
        }
    }
}

// The initialiser saves the mapper current until now before the body overwrites the pointer; the
// destructor needs it to step back. Each player, the system player included, starts with keyboard
// and mouse maps and one behaviour with id 0.
InputMapper::InputMapper(InputConfiguration configuration)
    : _previous(_current), _configuration(std::move(configuration)) {
    _current = this;
    for (const auto& info : _configuration.players) {
        auto& player = _players.emplace_back(info.id, info.name);
        GiveDefaultMaps(player, ControllerType::Keyboard, 0);
        GiveDefaultMaps(player, ControllerType::Mouse, 0);
        player.behaviors.push_back({0, "Default"});
    }
}

InputMapper::~InputMapper() {
    _ready = false;
    // Steps back only when this mapper is the newest. If a newer one is live, the current pointer
    // belongs to it and must stay.
    if (_current == this) _current = _previous;
}

InputConfiguration InputMapper::LoadConfiguration(const std::filesystem::path& contentFolder) {
    std::string error;
    const auto file = contentFolder / "settings" / "input.json";
    auto configuration = InputConfiguration::FromFile(file, error);
    if (configuration) return std::move(*configuration);
    Log::Error("{0}: the input map cannot be read, no action is bound: {1}", file.string(), error);
    // An empty configuration has no players, so lookups by player id return null and action reads
    // give 0 or false.
    return {};
}

MappedPlayer* InputMapper::FindPlayer(int id) {
    for (auto& player : _players)
        if (player.Id() == id) return &player;
    return nullptr;
}

// The pointer is into the joystick list, so it must not be kept across ConnectJoystick or
// DisconnectJoystick.
Joystick* InputMapper::FindJoystick(int id) {
    for (auto& joystick : _joysticks)
        if (joystick.id == id) return &joystick;
    return nullptr;
}

// The store is not owned: it has to outlive the mapper or be detached first by passing null. It is
// set before OnInitialize runs, so UserDataStore already returns it during that call.
void InputMapper::SetUserDataStore(IInputDataStore* store) {
    _store = store;
    if (_store) _store->OnInitialize();
}

void InputMapper::GiveDefaultMaps(MappedPlayer& player, ControllerType type, int controllerId) {
    auto& maps = player.Maps(type, controllerId);
    // Starts over, so changes made to this controller's maps are lost. AutoAssignJoysticks
    // therefore calls this just for joysticks whose list is empty.
    maps.clear();
    for (const auto& map : _configuration.defaultMaps) {
        if (map.controllerType != type) continue;
        maps.push_back(map);
        // Only the default layout reads input until the player picks another.
        maps.back().enabled = map.enabled && map.layoutId == 0;
    }
}

int InputMapper::ConnectJoystick(Joystick joystick) {
    // Ids count up and are not reused after a disconnect, so an old id cannot come to mean another
    // pad. Whatever id the caller set is overwritten.
    joystick.id = _nextJoystickId++;
    _joysticks.push_back(joystick);
    if (_configuration.autoAssignJoysticks) AutoAssignJoysticks();
    // Told last, so the joystick is already listed, and with automatic assignment on it may
    // already have a player and default maps, when the store reacts.
    if (_store) _store->OnControllerConnected(ControllerType::Joystick, joystick.id);
    return joystick.id;
}

void InputMapper::DisconnectJoystick(int joystickId) {
    if (!FindJoystick(joystickId)) return;
    // The store hears of it twice: here while the joystick, its owner and its maps can still be
    // read, for instance to save them, and again once they are gone.
    if (_store) _store->OnControllerPreDisconnect(ControllerType::Joystick, joystickId);
    std::erase_if(_joysticks, [&](const Joystick& joystick) { return joystick.id == joystickId; });
    for (auto& player : _players) {
        std::erase(player.joystickIds, joystickId);
        // Empties the list but keeps its entry. Other joysticks are not handed round again here; a
        // freed player waits for the next AutoAssignJoysticks.
        player.Maps(ControllerType::Joystick, joystickId).clear();
    }
    if (_store) _store->OnControllerDisconnected(ControllerType::Joystick, joystickId);
}

void InputMapper::AutoAssignJoysticks() {
    for (const auto& joystick : _joysticks) {
        const bool taken = std::any_of(_players.begin(), _players.end(), [&](const MappedPlayer& player) {
            return player.HasJoystick(joystick.id);
        });
        if (taken) continue;
        for (auto& player : _players) {
            // One joystick per player at most: with players 0 and 1 and three free pads, the first
            // two pads go to 0 and 1 and the third stays unassigned. The system player is passed
            // over.
            if (player.Id() == SYSTEM_PLAYER || !player.joystickIds.empty()) continue;
            player.joystickIds.push_back(joystick.id);
            break;
        }
    }
    // Runs over all owned joysticks, not just those assigned above, and fills only empty lists so
    // that loaded or changed maps survive.
    for (auto& player : _players)
        for (int id : player.joystickIds)
            if (player.Maps(ControllerType::Joystick, id).empty())
                GiveDefaultMaps(player, ControllerType::Joystick, id);
}

bool InputMapper::SetKeyboardLayout(int playerId, int categoryId, std::string_view layoutName) {
    auto* player = FindPlayer(playerId);
    if (!player) return false;
    const auto* layout = _configuration.FindLayout(ControllerType::Keyboard, layoutName);
    // One pass does both halves: each map of the category is switched on or off by comparing its
    // layout id. With an unknown name the layout is null, so all of them go off; maps of other
    // categories are not touched.
    for (auto& map : player->Maps(ControllerType::Keyboard, 0))
        if (map.categoryId == categoryId) map.enabled = layout && map.layoutId == layout->id;
    return layout != nullptr;
}

// The value is stored as given, without clamping, and stays until it is set again.
void CustomController::SetAxisValue(int axis, float value) {
    if (axis >= 0 && axis < static_cast<int>(axes.size())) axes[static_cast<size_t>(axis)] = value;
}

CustomController& InputMapper::AddCustomController(std::string name, int axisCount) {
    auto& controller = _customControllers.emplace_back();
    // The id is the index in the list, which AxisValue relies on to find the controller. Removing
    // or reordering entries would break that link. The returned reference is good until the next
    // controller is added, as the vector may move.
    controller.id = static_cast<int>(_customControllers.size()) - 1;
    controller.name = std::move(name);
    controller.axes.assign(static_cast<size_t>(std::max(axisCount, 0)), 0.0f);
    for (auto& player : _players) {
        if (player.Id() == SYSTEM_PLAYER) continue;
        player.customControllerIds.push_back(controller.id);
        GiveDefaultMaps(player, ControllerType::Custom, controller.id);
        break;
    }
    return controller;
}

// Visits keyboard, mouse, joysticks, then custom controllers, and stops at the first visit that
// returns true. A visitor that returns false throughout sees all enabled bindings, which is how
// GetAxis adds them up.
template <typename Visit> bool InputMapper::AnyBinding(int playerId, int actionId, Visit visit) const {
    for (const auto& player : _players) {
        if (player.Id() != playerId) continue;
        auto readMaps = [&](ControllerType type, int controllerId) {
            const auto* maps = player.FindMaps(type, controllerId);
            // Maps remain when hasKeyboard or hasMouse is turned off, so having the controller is
            // checked apart from having maps for it.
            if (!maps || !player.HasController(type, controllerId)) return false;
            for (const auto& map : *maps) {
                if (!map.enabled) continue;
                for (const auto* binding : map.BindingsOf(actionId))
                    if (visit(type, controllerId, *binding)) return true;
            }
            return false;
        };
        if (readMaps(ControllerType::Keyboard, 0) || readMaps(ControllerType::Mouse, 0)) return true;
        for (int id : player.joystickIds)
            if (readMaps(ControllerType::Joystick, id)) return true;
        for (int id : player.customControllerIds)
            if (readMaps(ControllerType::Custom, id)) return true;
    }
    return false;
}

bool InputMapper::AnyKey(int playerId, int actionId, Pole pole, Reading reading) const {
    const auto* input = IInput::Current();
    if (!input) return false;
    const bool pressed = reading == Reading::Pressed;
    return AnyBinding(
        playerId, actionId, [&](ControllerType type, int controllerId, const ActionElementMap& binding) {
            // Bindings of the other pole are passed over, so GetAxis can ask for each pole
            // separately and a button query has to ask for both.
            if (binding.axisContribution != pole) return false;
            std::optional<Key> key = binding.keyCode;
            if (type == ControllerType::Joystick && binding.elementType == ElementType::Button) {
                // Start reads as its key, which scripts press without a pad button.
                if (binding.elementId == CONTROLLER_START_ELEMENT) {
                    key = Key::ControllerStart;
                } else if (binding.elementId >= 0 && binding.elementId < static_cast<int>(PAD_BUTTON_COUNT)) {
                    const auto button = static_cast<PadButton>(binding.elementId);
                    // Ordinary pad buttons are read from this one pad and return here; the other
                    // cases fall through to the key test below.
                    return pressed ? input->PadButtonPressed(controllerId, button)
                                   : input->PadButtonHeld(controllerId, button);
                }
            }
            return key && (pressed ? input->KeyPressed(*key) : input->KeyHeld(*key));
        });
}

// One binding's share of an axis; anything but an axis element gives 0, since AnyKey and
// MouseButton cover buttons.
float InputMapper::AxisValue(ControllerType type, int controllerId, const ActionElementMap& binding) const {
    if (binding.elementType != ElementType::Axis) return 0;
    float value = 0;
    if (type == ControllerType::Mouse) {
        const auto* input = IInput::Current();
        if (!input) return 0;
        const Point delta = input->PointerDelta();
        // Element 0 is the horizontal movement and 1 the vertical; other elements add nothing.
        value = binding.elementId == 0 ? delta.X : binding.elementId == 1 ? delta.Y : 0.0f;
    } else if (type == ControllerType::Joystick) {
        const auto* input = IInput::Current();
        if (!input || binding.elementId < 0 || binding.elementId >= static_cast<int>(PAD_AXIS_COUNT))
            return 0;
        value = input->PadAxisValue(controllerId, static_cast<PadAxis>(binding.elementId));
        const auto joystick = std::find_if(_joysticks.begin(), _joysticks.end(),
                                           [&](const Joystick& each) { return each.id == controllerId; });
        const auto axis = static_cast<size_t>(binding.elementId);
        // With a dead zone of 0.1, a value of 0.05 becomes 0 while 0.1 and 0.15 pass unchanged,
        // with no rescaling. An axis beyond the list has no dead zone.
        if (joystick != _joysticks.end() && axis < joystick->deadZones.size() &&
            std::abs(value) < joystick->deadZones[axis])
            value = 0;
    } else if (type == ControllerType::Custom) {
        // A negative id turns into a huge index here, so the one comparison below refuses it as
        // well.
        const auto index = static_cast<size_t>(controllerId);
        if (index >= _customControllers.size()) return 0;
        const auto& axes = _customControllers[index].axes;
        if (binding.elementId >= 0 && binding.elementId < static_cast<int>(axes.size()))
            value = axes[static_cast<size_t>(binding.elementId)];
    }
    if (binding.invert) value = -value;
    // The two sign changes are independent and cancel out: 0.4 inverted is -0.4, and on the
    // negative pole it is 0.4 again.
    return binding.axisContribution == Pole::Negative ? -value : value;
}

float InputMapper::GetAxis(int playerId, int actionId) const {
    // Each pole counts once however many keys are held, and opposite poles cancel to 0. Analog
    // values are then added without a clamp: a held positive key and a stick at 0.5 give 1.5.
    float value = (AnyKey(playerId, actionId, Pole::Positive, Reading::Held) ? 1.0f : 0.0f) -
                  (AnyKey(playerId, actionId, Pole::Negative, Reading::Held) ? 1.0f : 0.0f);
    AnyBinding(playerId, actionId,
               [&](ControllerType type, int controllerId, const ActionElementMap& binding) {
                   value += AxisValue(type, controllerId, binding);
                   return false;
               });
    return value;
}

// Either pole counts, so an action bound as an axis also works as a button. Mouse buttons need
// their own query because AnyKey reads keys and pad buttons.
bool InputMapper::GetButtonDown(int playerId, int actionId) const {
    return AnyKey(playerId, actionId, Pole::Positive, Reading::Pressed) ||
           AnyKey(playerId, actionId, Pole::Negative, Reading::Pressed) ||
           MouseButton(playerId, actionId, &IInput::PointerPressed);
}

bool InputMapper::GetButton(int playerId, int actionId) const {
    return AnyKey(playerId, actionId, Pole::Positive, Reading::Held) ||
           AnyKey(playerId, actionId, Pole::Negative, Reading::Held) ||
           MouseButton(playerId, actionId, &IInput::PointerHeld);
}

// The member pointer picks the pressed or held reading, so both button queries share one search.
// Only mouse element 0 is matched, and the pole is not looked at.
bool InputMapper::MouseButton(int playerId, int actionId, bool (IInput::*read)() const) const {
    const auto* input = IInput::Current();
    if (!input) return false;
    return AnyBinding(playerId, actionId, [&](ControllerType type, int, const ActionElementMap& binding) {
        return type == ControllerType::Mouse && binding.elementType == ElementType::Button &&
               binding.elementId == 0 && (input->*read)();
    });
}

} // namespace quelvar::platform
