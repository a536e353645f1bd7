#include "platform/input/InputMapper.h"

#include "platform/input/IInput.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace quelvar::platform {

namespace {

using json::Json;

} // namespace

std::string InputBehavior::ToText() const {
    return json::DumpCompact(Json{{"id", id},
                                  {"name", name},
                                  {"joystickAxisSensitivity", joystickAxisSensitivity},
                                  {"mouseXYAxisSensitivity", mouseXYAxisSensitivity}});
}

bool InputBehavior::Import(std::string_view text) {
    try {
        const auto value = Json::parse(text);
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
    if (text.empty()) return false;
    try {
        std::vector<float> read;
        // Named: a range over a member of a temporary would outlive the temporary.
        const Json parsed = Json::parse(text);
        for (const auto& axis : parsed.at("axes"))
            read.push_back(axis.at("deadZone").get<float>());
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

bool MappedPlayer::HasController(ControllerType type, int controllerId) const {
    switch (type) {
    case ControllerType::Keyboard:
        return hasKeyboard && controllerId == 0;
    case ControllerType::Mouse:
        return hasMouse && controllerId == 0;
    case ControllerType::Joystick:
        return HasJoystick(controllerId);
    case ControllerType::Custom:
        return false;
    }
    return false;
}

std::vector<ControllerMap>& MappedPlayer::Maps(ControllerType type, int controllerId) {
    return _maps[{type, controllerId}];
}

const std::vector<ControllerMap>* MappedPlayer::FindMaps(ControllerType type, int controllerId) const {
    const auto found = _maps.find({type, controllerId});
    return found == _maps.end() ? nullptr : &found->second;
}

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
        if (!map || map->controllerType != type) {
            Log::Warning("{0}: unreadable {1} map skipped: {2}", _name, ControllerTypeName(type),
                         map ? "another controller's map" : error);
            continue;
        }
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
    if (_current == this) _current = _previous;
}

InputConfiguration InputMapper::LoadConfiguration(const std::filesystem::path& contentFolder) {
    std::string error;
    auto configuration = InputConfiguration::FromFile(contentFolder / "settings" / "input.json", error);
    if (configuration) return std::move(*configuration);
    Log::Error("The input map cannot be read, no action is bound: {0}", error);
    return {};
}

MappedPlayer* InputMapper::FindPlayer(int id) {
    for (auto& player : _players)
        if (player.Id() == id) return &player;
    return nullptr;
}

Joystick* InputMapper::FindJoystick(int id) {
    for (auto& joystick : _joysticks)
        if (joystick.id == id) return &joystick;
    return nullptr;
}

void InputMapper::SetUserDataStore(IInputDataStore* store) {
    _store = store;
    if (_store) _store->OnInitialize();
}

void InputMapper::GiveDefaultMaps(MappedPlayer& player, ControllerType type, int controllerId) {
    auto& maps = player.Maps(type, controllerId);
    maps.clear();
    for (const auto& map : _configuration.defaultMaps) {
        if (map.controllerType != type) continue;
        maps.push_back(map);
        // Only the default layout reads input until the player picks another.
        maps.back().enabled = map.enabled && map.layoutId == 0;
    }
}

int InputMapper::ConnectJoystick(Joystick joystick) {
    joystick.id = _nextJoystickId++;
    _joysticks.push_back(joystick);
    if (_configuration.autoAssignJoysticks) AutoAssignJoysticks();
    if (_store) _store->OnControllerConnected(ControllerType::Joystick, joystick.id);
    return joystick.id;
}

void InputMapper::DisconnectJoystick(int joystickId) {
    if (!FindJoystick(joystickId)) return;
    if (_store) _store->OnControllerPreDisconnect(ControllerType::Joystick, joystickId);
    std::erase_if(_joysticks, [&](const Joystick& joystick) { return joystick.id == joystickId; });
    for (auto& player : _players) {
        std::erase(player.joystickIds, joystickId);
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
            if (player.Id() == SYSTEM_PLAYER || !player.joystickIds.empty()) continue;
            player.joystickIds.push_back(joystick.id);
            break;
        }
    }
    for (auto& player : _players)
        for (int id : player.joystickIds)
            if (player.Maps(ControllerType::Joystick, id).empty())
                GiveDefaultMaps(player, ControllerType::Joystick, id);
}

bool InputMapper::SetKeyboardLayout(int playerId, int categoryId, std::string_view layoutName) {
    auto* player = FindPlayer(playerId);
    if (!player) return false;
    const auto* layout = _configuration.FindLayout(ControllerType::Keyboard, layoutName);
    for (auto& map : player->Maps(ControllerType::Keyboard, 0))
        if (map.categoryId == categoryId) map.enabled = layout && map.layoutId == layout->id;
    return layout != nullptr;
}

template <typename Read>
bool InputMapper::AnyBinding(int playerId, int actionId, Pole pole, Read read) const {
    const auto* input = IInput::Current();
    if (!input) return false;
    for (const auto& player : _players) {
        if (player.Id() != playerId) continue;
        auto readMaps = [&](ControllerType type, int controllerId) {
            const auto* maps = player.FindMaps(type, controllerId);
            if (!maps || !player.HasController(type, controllerId)) return false;
            for (const auto& map : *maps) {
                if (!map.enabled) continue;
                for (const auto* binding : map.BindingsOf(actionId)) {
                    if (binding->axisContribution != pole) continue;
                    std::optional<Key> key = binding->keyCode;
                    if (type == ControllerType::Joystick && binding->elementType == ElementType::Button &&
                        binding->elementId == CONTROLLER_START_ELEMENT)
                        key = Key::ControllerStart;
                    if (key && read(*input, *key)) return true;
                }
            }
            return false;
        };
        if (readMaps(ControllerType::Keyboard, 0)) return true;
        for (int id : player.joystickIds)
            if (readMaps(ControllerType::Joystick, id)) return true;
    }
    return false;
}

float InputMapper::GetAxis(int playerId, int actionId) const {
    auto held = [](const IInput& input, Key key) { return input.KeyHeld(key); };
    return (AnyBinding(playerId, actionId, Pole::Positive, held) ? 1.0f : 0.0f) -
           (AnyBinding(playerId, actionId, Pole::Negative, held) ? 1.0f : 0.0f);
}

bool InputMapper::GetButtonDown(int playerId, int actionId) const {
    auto pressed = [](const IInput& input, Key key) { return input.KeyPressed(key); };
    return AnyBinding(playerId, actionId, Pole::Positive, pressed) ||
           AnyBinding(playerId, actionId, Pole::Negative, pressed);
}

} // namespace quelvar::platform
