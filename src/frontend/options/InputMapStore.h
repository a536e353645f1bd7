/*
 * Declares a scene component that is also the input mapper's data store, so one object follows
 * enable and disable as well as the mapper's save, load and controller events. The public
 * overrides work by id and cover everything, one player, one controller or one input behavior; the
 * private helpers mostly take the resolved player, map or behavior objects instead. Saving and
 * loading share one key builder, so a text can only be found again under the prefix it was saved
 * with. The settings record is reached through a pointer given at construction, the mapper through
 * a fresh lookup.
 */
#pragma once

#include "frontend/options/ControllerAssignmentSaveInfo.h"
#include "frontend/options/InputMapKeys.h"
#include "platform/input/InputMapper.h"
#include "platform/scene/Component.h"

#include <functional>
#include <optional>

namespace quelvar {

// Forward declarations are enough here because both types appear only as pointers; code that
// reaches into them needs their own headers.
class GameSettings;
class SettingsSO;

// Keeps what the player changed in the input map as texts in the settings record's key-value list, and
// writes "settings" after each explicit save.
class InputMapStore : public platform::Component, public platform::IInputDataStore {
public:
    // The pointer is kept as given and not owned, so the settings asset must outlive this
    // component.
    explicit InputMapStore(SettingsSO* settings) : _settings(settings) {}

    bool IsEnabled = true;
    bool LoadDataOnStart = true;
    bool LoadJoystickAssignments = true;
    bool LoadKeyboardAssignments = true;
    bool LoadMouseAssignments = true;
    bool allowImpreciseJoystickAssignmentMatching = true;

    // Returns a reference to the member itself, so a caller that holds on to it sees the new keys
    // after SetKeyPrefix.
    const InputMapKeys& Keys() const { return _keys; }
    // Replaces the whole key builder and touches no stored entry. Set the prefix before the first
    // load or save, or earlier entries stay behind under their old keys.
    void SetKeyPrefix(std::string prefix) { _keys = InputMapKeys(std::move(prefix)); }
    bool DeferredJoystickAssignmentLoadPending() const { return _deferredLoadPending; }
    bool WasJoystickEverDetected() const { return _wasJoystickEverDetected; }
    // How "settings" is written; the settings record's own save unless a test replaces it.
    void SetSettingsWriter(std::function<void()> writer) { _writeSettings = std::move(writer); }

    // The store of the current input map (registered on enable).
    void Save() override;
    void SaveControllerData(int playerId, platform::ControllerType type, int controllerId) override;
    void SaveControllerData(platform::ControllerType type, int controllerId) override;
    void SavePlayerData(int playerId) override;
    void SaveInputBehavior(int playerId, int behaviorId) override;
    void Load() override;
    void LoadControllerData(int playerId, platform::ControllerType type, int controllerId) override;
    void LoadControllerData(platform::ControllerType type, int controllerId) override;
    void LoadPlayerData(int playerId) override;
    void LoadInputBehavior(int playerId, int behaviorId) override;
    void OnInitialize() override;
    void OnControllerConnected(platform::ControllerType type, int controllerId) override;
    void OnControllerPreDisconnect(platform::ControllerType type, int controllerId) override;
    void OnControllerDisconnected(platform::ControllerType type, int controllerId) override;

    // The saved assignments applied to the connected joysticks; false when there was nothing to apply.
    bool LoadJoystickAssignmentsNow();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // One enabled kind is enough: with keyboard and mouse off and joystick on, this is still true.
    // It is false only when all three are off.
    bool AssignmentsHandled() const {
        return LoadKeyboardAssignments || LoadMouseAssignments || LoadJoystickAssignments;
    }
    bool Usable(bool saving) const;
    GameSettings* Record() const;
    // Looked up on each call rather than cached, so a replaced mapper is picked up. It can be
    // null, so check it before use.
    platform::InputMapper* Mapper() const { return platform::InputMapper::Current(); }
    void WriteSettings();

    void SaveEverything();
    void SavePlayer(platform::MappedPlayer& player);
    void SaveMap(const platform::MappedPlayer& player, const platform::ControllerMap& map, int controllerId);
    void SaveMaps(platform::MappedPlayer& player, platform::ControllerType type, int controllerId);
    void SaveBehavior(const platform::MappedPlayer& player, const platform::InputBehavior& behavior);
    void SaveCalibration(int joystickId);
    void SaveControllerAssignments();

    void LoadEverything();
    void LoadPlayer(platform::MappedPlayer& player);
    void LoadMaps(platform::MappedPlayer& player, platform::ControllerType type, int controllerId);
    void LoadBehavior(const platform::MappedPlayer& player, platform::InputBehavior& behavior);
    void LoadCalibration(int joystickId);
    void LoadControllerAssignments();
    std::optional<ControllerAssignmentSaveInfo> StoredAssignments() const;
    void AddNewActionDefaults(platform::MappedPlayer& player, platform::ControllerType type, int controllerId,
                              const platform::ControllerMap& saved, const std::vector<int>& knownActionIds);
    platform::Routine DeferredJoystickAssignmentLoad();

    ControllerMapKeyParts MapKeyParts(const platform::MappedPlayer& player, platform::ControllerType type,
                                      int controllerId, int categoryId, int layoutId) const;
    std::string Stored(const std::string& key) const;

    SettingsSO* _settings;
    InputMapKeys _keys;
    // Empty after construction unless something assigns it; calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> _writeSettings;
    bool _deferredLoadPending = false;
    bool _wasJoystickEverDetected = false;
};

} // namespace quelvar
