#pragma once

#include "platform/input/InputConfiguration.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quelvar::platform {

class IInput;

// A pad's sensitivities as the player tuned them.
struct InputBehavior {
    int id = 0;
    std::string name;
    float joystickAxisSensitivity = 1;
    float mouseXYAxisSensitivity = 1;

    std::string ToText() const;
    // False, and the behaviour unchanged, for a text that is not a behaviour.
    bool Import(std::string_view text);
};

// A connected game controller. The hardware identifier is SDL's controller name, the type GUID SDL's joystick
// GUID, the instance GUID the pad's serial (empty when SDL has none).
struct Joystick {
    int id = 0;
    std::string hardwareIdentifier;
    std::string hardwareTypeGuid;
    std::string instanceGuid;
    // Dead zone of each axis.
    std::vector<float> deadZones = {0.1f, 0.1f, 0.1f, 0.1f};

    std::string CalibrationText() const;
    // False, and the axes unchanged, for a text that is not a calibration.
    bool ImportCalibration(std::string_view text);
};

// A controller whose axes the game sets itself, such as a virtual stick.
struct CustomController {
    int id = 0;
    std::string name;
    std::vector<float> axes;

    // An axis it does not have is ignored.
    void SetAxisValue(int axis, float value);
};

// One player of the input map: its controllers, maps and behaviours.
class MappedPlayer {
public:
    MappedPlayer(int id, std::string name) : _id(id), _name(std::move(name)) {}

    int Id() const { return _id; }
    const std::string& Name() const { return _name; }

    bool hasKeyboard = true;
    bool hasMouse = true;
    std::vector<int> joystickIds;
    std::vector<int> customControllerIds;
    std::vector<InputBehavior> behaviors;

    bool HasJoystick(int joystickId) const;
    bool HasController(ControllerType type, int controllerId) const;
    std::vector<ControllerMap>& Maps(ControllerType type, int controllerId);
    const std::vector<ControllerMap>* FindMaps(ControllerType type, int controllerId) const;
    ControllerMap* FindMap(ControllerType type, int controllerId, int categoryId, int layoutId);
    InputBehavior* FindBehavior(int id);
    // Each readable text replaces the map of its category and layout; an unreadable one is logged and
    // skipped.
    void LoadMaps(ControllerType type, int controllerId, const std::vector<std::string>& texts);

private:
    int _id;
    std::string _name;
    std::map<std::pair<ControllerType, int>, std::vector<ControllerMap>> _maps;
};

// What keeps the player's changes between runs, as the input map calls it.
class IInputDataStore {
public:
    virtual ~IInputDataStore() = default;
    virtual void Save() = 0;
    virtual void SaveControllerData(int playerId, ControllerType type, int controllerId) = 0;
    virtual void SaveControllerData(ControllerType type, int controllerId) = 0;
    virtual void SavePlayerData(int playerId) = 0;
    virtual void SaveInputBehavior(int playerId, int behaviorId) = 0;
    virtual void Load() = 0;
    virtual void LoadControllerData(int playerId, ControllerType type, int controllerId) = 0;
    virtual void LoadControllerData(ControllerType type, int controllerId) = 0;
    virtual void LoadPlayerData(int playerId) = 0;
    virtual void LoadInputBehavior(int playerId, int behaviorId) = 0;
    virtual void OnInitialize() = 0;
    virtual void OnControllerConnected(ControllerType type, int controllerId) = 0;
    virtual void OnControllerPreDisconnect(ControllerType type, int controllerId) = 0;
    virtual void OnControllerDisconnected(ControllerType type, int controllerId) = 0;
};

// The input map of the process: players, actions and controllers over IInput.
// The game reads actions only through it.
class InputMapper {
public:
    static constexpr int SYSTEM_PLAYER = 9999999;

    explicit InputMapper(InputConfiguration configuration);
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    // The newest live map, or none.
    static InputMapper* Current() { return _current; }
    // The authored configuration under the content folder ("settings/input.json"); a map with no bindings
    // when it cannot be read (the reason is logged).
    static InputConfiguration LoadConfiguration(const std::filesystem::path& contentFolder);

    const InputConfiguration& Configuration() const { return _configuration; }
    std::vector<MappedPlayer>& Players() { return _players; }
    MappedPlayer* FindPlayer(int id);
    const std::vector<Joystick>& Joysticks() const { return _joysticks; }
    Joystick* FindJoystick(int id);
    bool Ready() const { return _ready; }

    // The store is told of initialisation at once and of later connections.
    void SetUserDataStore(IInputDataStore* store);
    IInputDataStore* UserDataStore() const { return _store; }

    // The joystick gets a fresh id (returned), its maps for the players that have it, and the store hears of
    // it.
    int ConnectJoystick(Joystick joystick);
    void DisconnectJoystick(int joystickId);
    // Every joystick no player has goes to the first player that has none.
    void AutoAssignJoysticks();

    // The player's keyboard maps of the category are disabled, then those of the named layout enabled; false
    // for an unknown layout (the category is then off). Names match ignoring case.
    bool SetKeyboardLayout(int playerId, int categoryId, std::string_view layoutName);

    // A fresh id; the first player that is not the system player gets it with its default maps.
    CustomController& AddCustomController(std::string name, int axisCount);
    std::vector<CustomController>& CustomControllers() { return _customControllers; }

    // Keys and pad buttons give -1, 0 or 1 from the action's poles; mouse, pad and custom axes add their
    // values, a pad's within its dead zone as 0.
    float GetAxis(int playerId, int actionId) const;
    bool GetButtonDown(int playerId, int actionId) const;
    bool GetButton(int playerId, int actionId) const;

private:
    void GiveDefaultMaps(MappedPlayer& player, ControllerType type, int controllerId);
    // Calls visit (controller type, controller id, binding) for every enabled binding of the
    // player's action until it returns true.
    template <typename Visit> bool AnyBinding(int playerId, int actionId, Visit visit) const;
    enum class Reading { Pressed, Held };
    // A key or pad button bound to the action's pole.
    bool AnyKey(int playerId, int actionId, Pole pole, Reading reading) const;
    float AxisValue(ControllerType type, int controllerId, const ActionElementMap& binding) const;
    // The main mouse button bound to the action, read as pressed or held.
    bool MouseButton(int playerId, int actionId, bool (IInput::*read)() const) const;

    inline static InputMapper* _current = nullptr;
    InputMapper* _previous = nullptr;
    InputConfiguration _configuration;
    std::vector<MappedPlayer> _players;
    std::vector<Joystick> _joysticks;
    std::vector<CustomController> _customControllers;
    IInputDataStore* _store = nullptr;
    int _nextJoystickId = 0;
    bool _ready = true;
};

} // namespace quelvar::platform
