/*
 * Saves the players' input setup to the settings record and brings it back: controller maps, input
 * behaviors, joystick calibration and who holds which controller. The component registers itself
 * as the mapper's store while enabled, and both the direct save and load calls and the mapper's
 * callbacks end in the same small helpers. Saving and loading build their keys from the same
 * parts, so the two sides must change together. The helpers only set values in the record; the
 * direct save calls then persist it through WriteSettings. Most helpers use Mapper() and Record()
 * untested, so their callers must check both first, as Usable does.
 */
#include "frontend/options/InputMapStore.h"

#include "frontend/settings/SettingsSO.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"

#include <algorithm>
#include <cctype>

namespace quelvar {

namespace {

using platform::ControllerMap;
using platform::ControllerType;
using platform::Joystick;
using platform::Log;
using platform::MappedPlayer;

// The name becomes part of stored keys, so changing it would leave saved maps unfound.
std::string MapTypeName(ControllerType type) {
    return std::string(platform::ControllerTypeName(type)) + "Map";
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts are needed because tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// An id missing from the configuration counts as not assignable, so SaveMaps passes over its maps.
bool IsUserAssignableCategory(const platform::InputConfiguration& configuration, int categoryId) {
    for (const auto& category : configuration.mapCategories)
        if (category.id == categoryId) return category.userAssignable;
    return false;
}

} // namespace

void InputMapStore::OnEnable() {
    if (auto* mapper = Mapper()) mapper->SetUserDataStore(this);
}

void InputMapStore::OnDisable() {
    // Clears the store only while it is still this one, so another store registered meanwhile is
    // kept.
    if (auto* mapper = Mapper(); mapper && mapper->UserDataStore() == this) mapper->SetUserDataStore(nullptr);
}

GameSettings* InputMapStore::Record() const {
    return _settings ? &_settings->RuntimeData() : nullptr;
}

// The argument only picks the wording of the warning. A missing mapper or record gives false
// without a message.
bool InputMapStore::Usable(bool saving) const {
    if (!IsEnabled) {
        Log::Warning(saving ? "InputMapStore is disabled and will not save any data."
                            : "InputMapStore is disabled and will not load any data.");
        return false;
    }
    return Mapper() && Record();
}

void InputMapStore::WriteSettings() {
    // The callback, when set, takes the place of the record's own save.
    if (_writeSettings) {
        _writeSettings();
    } else if (auto* record = Record()) {
        record->Save();
    }
}

// A missing entry and an empty one both come back as empty text, so callers cannot tell them
// apart.
std::string InputMapStore::Stored(const std::string& key) const {
    const auto* record = Record();
    if (!record) return {};
    return record->GetString(key).value_or(std::string());
}

ControllerMapKeyParts InputMapStore::MapKeyParts(const MappedPlayer& player, ControllerType type,
                                                 int controllerId, int categoryId, int layoutId) const {
    ControllerMapKeyParts parts{player.Name(),
                                MapTypeName(type),
                                categoryId,
                                layoutId,
                                std::string(platform::ControllerTypeName(type)),
                                ""};
    // Keyboard and mouse use the type's name as their identifier and have no GUID; a joystick uses
    // its own pair, so its maps follow the hardware and not the id of the moment. An unknown
    // joystick id leaves the type's name in place, and LoadMaps tests for that case before it
    // builds a key.
    if (type == ControllerType::Joystick) {
        if (const auto* joystick = Mapper()->FindJoystick(controllerId)) {
            parts.hardwareIdentifier = joystick->hardwareIdentifier;
            parts.hardwareGuid = joystick->hardwareTypeGuid;
        }
    }
    return parts;
}

// Saving.

void InputMapStore::Save() {
    if (!Usable(true)) return;
    SaveEverything();
    WriteSettings();
}

void InputMapStore::SaveControllerData(int playerId, ControllerType type, int controllerId) {
    if (!Usable(true)) return;
    // An unknown player skips only the maps; calibration belongs to the joystick and is still
    // saved.
    if (auto* player = Mapper()->FindPlayer(playerId)) SaveMaps(*player, type, controllerId);
    if (type == ControllerType::Joystick) SaveCalibration(controllerId);
    WriteSettings();
}

// Maps are stored per player, so without one only a joystick's calibration can be saved.
void InputMapStore::SaveControllerData(ControllerType type, int controllerId) {
    if (!Usable(true)) return;
    if (type == ControllerType::Joystick) SaveCalibration(controllerId);
    WriteSettings();
}

void InputMapStore::SavePlayerData(int playerId) {
    if (!Usable(true)) return;
    if (auto* player = Mapper()->FindPlayer(playerId)) SavePlayer(*player);
    WriteSettings();
}

void InputMapStore::SaveInputBehavior(int playerId, int behaviorId) {
    if (!Usable(true)) return;
    auto* player = Mapper()->FindPlayer(playerId);
    const auto* behavior = player ? player->FindBehavior(behaviorId) : nullptr;
    if (!behavior) return;
    SaveBehavior(*player, *behavior);
    WriteSettings();
}

void InputMapStore::SaveEverything() {
    for (auto& player : Mapper()->Players())
        SavePlayer(player);
    // Calibration keys carry no player, so each joystick is saved once here, whether or not a
    // player holds it.
    for (const auto& joystick : Mapper()->Joysticks())
        SaveCalibration(joystick.id);
    if (AssignmentsHandled()) SaveControllerAssignments();
}

void InputMapStore::SavePlayer(MappedPlayer& player) {
    for (const auto& behavior : player.behaviors)
        SaveBehavior(player, behavior);
    SaveMaps(player, ControllerType::Keyboard, 0);
    SaveMaps(player, ControllerType::Mouse, 0);
    for (int joystickId : player.joystickIds)
        SaveMaps(player, ControllerType::Joystick, joystickId);
}

void InputMapStore::SaveMaps(MappedPlayer& player, ControllerType type, int controllerId) {
    // A controller the player does not hold is skipped, and maps stored for it earlier stay as
    // they are.
    if (!player.HasController(type, controllerId)) return;
    for (const auto& map : player.Maps(type, controllerId))
        if (IsUserAssignableCategory(Mapper()->Configuration(), map.categoryId))
            SaveMap(player, map, controllerId);
}

void InputMapStore::SaveMap(const MappedPlayer& player, const ControllerMap& map, int controllerId) {
    const auto parts = MapKeyParts(player, map.controllerType, controllerId, map.categoryId, map.layoutId);
    Record()->SetString(_keys.ControllerMap(parts), map.ToText());
    // The ids of all current actions are stored beside the map, so that a later load can tell an
    // action the player left unbound from one that was added since.
    Record()->SetString(_keys.KnownActionIds(parts), JoinActionIds(Mapper()->Configuration().ActionIds()));
}

void InputMapStore::SaveBehavior(const MappedPlayer& player, const platform::InputBehavior& behavior) {
    Record()->SetString(_keys.InputBehavior(player.Name(), behavior.id), behavior.ToText());
}

void InputMapStore::SaveCalibration(int joystickId) {
    const auto* joystick = Mapper()->FindJoystick(joystickId);
    if (!joystick) return;
    Record()->SetString(
        _keys.Calibration("Joystick", joystick->hardwareIdentifier, joystick->hardwareTypeGuid),
        joystick->CalibrationText());
}

// Replaces the whole stored entry, listing players without joysticks too. A failure is logged and
// goes no further, so the caller carries on.
void InputMapStore::SaveControllerAssignments() {
    try {
        ControllerAssignmentSaveInfo info;
        for (const auto& player : Mapper()->Players()) {
            PlayerInfo entry{player.Id(), player.hasKeyboard, player.hasMouse, {}};
            for (int joystickId : player.joystickIds)
                if (const auto* joystick = Mapper()->FindJoystick(joystickId))
                    entry.joysticks.push_back(
                        {joystick->instanceGuid, joystick->hardwareIdentifier, joystick->id});
            info.players.push_back(std::move(entry));
        }
        Record()->SetString(_keys.ControllerAssignments(), platform::json::ToJson(info));
    } catch (const std::exception& failure) {
        Log::Warning("The controller assignments were not saved: {0}", failure.what());
    }
}

// Loading.

void InputMapStore::Load() {
    if (!Usable(false)) return;
    LoadEverything();
}

void InputMapStore::LoadControllerData(int playerId, ControllerType type, int controllerId) {
    if (!Usable(false)) return;
    auto* player = Mapper()->FindPlayer(playerId);
    if (player) LoadMaps(*player, type, controllerId);
    if (type == ControllerType::Joystick) LoadCalibration(controllerId);
}

void InputMapStore::LoadControllerData(ControllerType type, int controllerId) {
    if (!Usable(false)) return;
    if (type == ControllerType::Joystick) LoadCalibration(controllerId);
}

void InputMapStore::LoadPlayerData(int playerId) {
    if (!Usable(false)) return;
    if (auto* player = Mapper()->FindPlayer(playerId)) LoadPlayer(*player);
}

void InputMapStore::LoadInputBehavior(int playerId, int behaviorId) {
    if (!Usable(false)) return;
    auto* player = Mapper()->FindPlayer(playerId);
    auto* behavior = player ? player->FindBehavior(behaviorId) : nullptr;
    if (behavior) LoadBehavior(*player, *behavior);
}

void InputMapStore::LoadEverything() {
    // Has to come first: LoadPlayer reads the maps of the joysticks a player holds, so it must see
    // the restored owners.
    if (AssignmentsHandled()) LoadControllerAssignments();
    for (auto& player : Mapper()->Players())
        LoadPlayer(player);
    for (const auto& joystick : Mapper()->Joysticks())
        LoadCalibration(joystick.id);
}

void InputMapStore::LoadPlayer(MappedPlayer& player) {
    for (auto& behavior : player.behaviors)
        LoadBehavior(player, behavior);
    LoadMaps(player, ControllerType::Keyboard, 0);
    LoadMaps(player, ControllerType::Mouse, 0);
    // A copy keeps the loop valid even if loading maps changes the player's joystick list.
    const auto joystickIds = player.joystickIds;
    for (int joystickId : joystickIds)
        LoadMaps(player, ControllerType::Joystick, joystickId);
}

// Collects the stored text of each assignable category and layout first, hands them to the player
// in one call, and only then adds defaults for new actions to the loaded maps.
void InputMapStore::LoadMaps(MappedPlayer& player, ControllerType type, int controllerId) {
    if (!player.HasController(type, controllerId)) return;
    if (type == ControllerType::Joystick && !Mapper()->FindJoystick(controllerId)) return;
    const auto& configuration = Mapper()->Configuration();
    struct Found {
        std::string text;
        std::vector<int> knownActionIds;
    };
    std::vector<Found> found;
    for (const auto& category : configuration.mapCategories) {
        if (!category.userAssignable) continue;
        for (const auto* layout : configuration.LayoutsOf(type)) {
            const auto parts = MapKeyParts(player, type, controllerId, category.id, layout->id);
            auto text = Stored(_keys.ControllerMap(parts));
            if (text.empty()) continue;
            found.push_back({std::move(text), ParseActionIds(Stored(_keys.KnownActionIds(parts)))});
        }
    }
    // With nothing stored, the player's current maps stay untouched instead of being loaded from
    // an empty list.
    if (found.empty()) return;
    std::vector<std::string> texts;
    for (const auto& entry : found)
        texts.push_back(entry.text);
    player.LoadMaps(type, controllerId, texts);
    for (const auto& entry : found) {
        // Without the list of known ids every action would look new, and defaults would return for
        // actions the player had unbound.
        if (entry.knownActionIds.empty()) continue;
        std::string error;
        if (auto saved = ControllerMap::FromText(entry.text, error))
            AddNewActionDefaults(player, type, controllerId, *saved, entry.knownActionIds);
    }
}

// Adds default bindings only for actions that did not exist when the map was saved. With known ids
// 1 and 2 and current ids 1, 2 and 5, only 5 is new: its defaults are added, while a missing
// binding for 2 stays missing.
void InputMapStore::AddNewActionDefaults(MappedPlayer& player, ControllerType type, int controllerId,
                                         const ControllerMap& saved, const std::vector<int>& knownActionIds) {
    const auto& configuration = Mapper()->Configuration();
    // The saved copy only supplies the category and layout; bindings go into the player's live
    // map.
    auto* map = player.FindMap(type, controllerId, saved.categoryId, saved.layoutId);
    const auto* defaults = configuration.DefaultMap(type, saved.categoryId, saved.layoutId);
    if (!map || !defaults) return;
    std::vector<int> newActions;
    for (int id : configuration.ActionIds())
        if (std::find(knownActionIds.begin(), knownActionIds.end(), id) == knownActionIds.end())
            newActions.push_back(id);
    if (newActions.empty()) return;
    for (const auto& binding : defaults->bindings) {
        if (std::find(newActions.begin(), newActions.end(), binding.actionId) == newActions.end()) continue;
        // Existing bindings win: a default that clashes with one is dropped.
        if (map->ConflictsWith(binding)) continue;
        map->Add(binding);
    }
}

void InputMapStore::LoadBehavior(const MappedPlayer& player, platform::InputBehavior& behavior) {
    const auto text = Stored(_keys.InputBehavior(player.Name(), behavior.id));
    // With nothing stored, the behavior keeps its current values.
    if (!text.empty()) behavior.Import(text);
}

void InputMapStore::LoadCalibration(int joystickId) {
    auto* joystick = Mapper()->FindJoystick(joystickId);
    if (!joystick) return;
    // Unlike a behavior's, an empty text is passed on too, so ImportCalibration also gets called
    // for a joystick that was never saved.
    joystick->ImportCalibration(
        Stored(_keys.Calibration("Joystick", joystick->hardwareIdentifier, joystick->hardwareTypeGuid)));
}

// Gives nothing for a missing entry, unreadable JSON or a list without players, so a returned
// value has at least one player.
std::optional<ControllerAssignmentSaveInfo> InputMapStore::StoredAssignments() const {
    const auto text = Stored(_keys.ControllerAssignments());
    if (text.empty()) return std::nullopt;
    try {
        auto info = platform::json::FromJson<ControllerAssignmentSaveInfo>(text);
        if (info.playerCount() > 0) return info;
    } catch (const std::exception& failure) {
        Log::Warning("The saved controller assignments cannot be read: {0}", failure.what());
    }
    return std::nullopt;
}

void InputMapStore::LoadControllerAssignments() {
    const auto info = StoredAssignments();
    if (info && (LoadKeyboardAssignments || LoadMouseAssignments)) {
        for (auto& player : Mapper()->Players()) {
            const int index = info->IndexOfPlayer(player.Id());
            // A player without a saved entry keeps the current keyboard and mouse flags.
            if (index < 0) continue;
            if (LoadKeyboardAssignments) player.hasKeyboard = info->players[index].hasKeyboard;
            if (LoadMouseAssignments) player.hasMouse = info->players[index].hasMouse;
        }
    }
    if (LoadJoystickAssignments) LoadJoystickAssignmentsNow();
}

// Restores joystick owners in two passes: first by instance GUID, then, if allowed, by hardware
// identifier for the saved entries left over. Returns false before changing anything when no
// joystick is connected or no assignments are stored.
bool InputMapStore::LoadJoystickAssignmentsNow() {
    auto* mapper = Mapper();
    if (!mapper || mapper->Joysticks().empty()) return false;
    const auto info = StoredAssignments();
    if (!info) return false;
    try {
        // Done for all players before any matching, so no earlier owner mixes with the restored
        // ones.
        for (auto& player : mapper->Players())
            player.joystickIds.clear();
        // Pairs a connected joystick with the id it had when saved. It marks the joystick as
        // claimed and lets later entries with the same old id find it.
        struct History {
            int joystickId;
            int oldId;
        };
        std::vector<History> history;
        auto inHistory = [&](int joystickId) {
            return std::any_of(history.begin(), history.end(),
                               [&](const History& entry) { return entry.joystickId == joystickId; });
        };
        auto assign = [](MappedPlayer& player, int joystickId) {
            if (!player.HasJoystick(joystickId)) player.joystickIds.push_back(joystickId);
        };
        for (auto& player : mapper->Players()) {
            const int index = info->IndexOfPlayer(player.Id());
            if (index < 0) continue;
            for (const auto& saved : info->players[index].joysticks) {
                if (saved.instanceGuid.empty()) continue;
                for (const auto& joystick : mapper->Joysticks()) {
                    if (joystick.instanceGuid != saved.instanceGuid) continue;
                    // Noted once per joystick but assigned to each player that lists it, so
                    // players can share a device.
                    if (!inHistory(joystick.id)) history.push_back({joystick.id, saved.id});
                    assign(player, joystick.id);
                    break;
                }
            }
        }
        // Starts only after the GUID matches of all players, so a looser match cannot take a
        // joystick that was recognised exactly for someone else.
        if (allowImpreciseJoystickAssignmentMatching) {
            for (auto& player : mapper->Players()) {
                const int index = info->IndexOfPlayer(player.Id());
                if (index < 0) continue;
                for (const auto& saved : info->players[index].joysticks) {
                    // Suppose two players both saved id 4 and the device now has id 7. The first
                    // match notes 7 with old id 4, and the second player then gets 7 here instead
                    // of claiming another joystick.
                    const auto same = std::find_if(history.begin(), history.end(), [&](const History& entry) {
                        return entry.oldId == saved.id;
                    });
                    if (same != history.end()) {
                        assign(player, same->joystickId);
                        continue;
                    }
                    if (saved.hardwareIdentifier.empty()) continue;
                    for (const auto& joystick : mapper->Joysticks()) {
                        // Claimed joysticks are passed over, so two identical ones go out in turn:
                        // the first unmatched entry takes the first free one in the mapper's
                        // order, the next entry the second.
                        if (!EqualIgnoringCase(joystick.hardwareIdentifier, saved.hardwareIdentifier) ||
                            inHistory(joystick.id))
                            continue;
                        history.push_back({joystick.id, saved.id});
                        assign(player, joystick.id);
                        break;
                    }
                }
            }
        }
        // Called last, with the saved owners already in place.
        if (mapper->Configuration().autoAssignJoysticks) mapper->AutoAssignJoysticks();
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("The saved joystick assignments were not applied: {0}", failure.what());
        return false;
    }
}

// The input map's own calls.

void InputMapStore::OnInitialize() {
    if (!LoadDataOnStart || !Usable(false)) return;
    LoadEverything();
    // Writes back what the load arrived at, with the joysticks' present ids. With none connected
    // this is skipped, as it would replace the stored joystick owners with empty lists.
    if (AssignmentsHandled() && !Mapper()->Joysticks().empty()) SaveControllerAssignments();
}

// Loads maps for the players who already hold the joystick, and its calibration in any case. The
// first joystick seen can also start the deferred restore of all joystick owners.
void InputMapStore::OnControllerConnected(ControllerType type, int controllerId) {
    if (!IsEnabled || type != ControllerType::Joystick || !Mapper() || !Record()) return;
    for (auto& player : Mapper()->Players())
        if (player.HasJoystick(controllerId)) LoadMaps(player, type, controllerId);
    LoadCalibration(controllerId);
    if (LoadDataOnStart && LoadJoystickAssignments && !_wasJoystickEverDetected)
        StartRoutine(DeferredJoystickAssignmentLoad());
    // While the deferred load is pending, the saved owners are not yet applied; saving now would
    // overwrite the entry that the load is about to read.
    if (LoadJoystickAssignments && !_deferredLoadPending) SaveControllerAssignments();
    // Set after the test above, so later connections do not start the restore again.
    _wasJoystickEverDetected = true;
}

// Maps and calibration need the joystick's identifier and GUID for their keys, so they are saved
// while the mapper can still find it.
void InputMapStore::OnControllerPreDisconnect(ControllerType type, int controllerId) {
    if (!IsEnabled || type != ControllerType::Joystick || !Mapper() || !Record()) return;
    for (auto& player : Mapper()->Players())
        if (player.HasJoystick(controllerId)) SaveMaps(player, type, controllerId);
    SaveCalibration(controllerId);
}

void InputMapStore::OnControllerDisconnected(ControllerType, int) {
    if (!IsEnabled || !Mapper() || !Record()) return;
    if (AssignmentsHandled()) SaveControllerAssignments();
}

platform::Routine InputMapStore::DeferredJoystickAssignmentLoad() {
    _deferredLoadPending = true;
    // Joysticks that connect later in the same frame are then present too, and are matched in one
    // go.
    co_await platform::EndOfFrame();
    // Fetched and tested again, as the mapper or the record may have gone during the wait.
    auto* mapper = Mapper();
    if (!mapper || !mapper->Ready() || !Record()) co_return;
    LoadJoystickAssignmentsNow();
    // Follows the load, so the stored entry takes on the restored owners and the joysticks'
    // current ids.
    SaveControllerAssignments();
    _deferredLoadPending = false;
}

} // namespace quelvar
