/*
 * Loads a threat's authored data and ties its run-time flag to a save event. That flag is all that
 * Serialize writes and Deserialize restores; names, icon and authored flag come from the asset
 * alone.
 */
#include "survival/expeditions/ExpeditionThreat.h"

#include "core/save/SaveEvent.h"
#include "graph/variables/VariableRecords.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"

namespace quelvar {

void ExpeditionThreat::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent);
    auto staticData = reader.Nested("_staticData");
    _staticData.Id = staticData->Optional<std::string>("_id");
    _staticData.Icon = AuthoredSprite::Read(*staticData, "_icon");
    _staticData.Name.Term = staticData->Optional<std::string>("_name");
    _staticData.Description.Term = staticData->Optional<std::string>("_description");
    _staticData.Enabled = staticData->Optional<bool>("_enabled", true);
    // Read from its own record, not copied from the authored flag: with true there and false here,
    // the threat stays blocked until ResetData copies the authored value.
    _runtimeEnabled = reader.Nested("_runtimeData")->Optional<bool>("_enabled", true);
}

std::string ExpeditionThreat::Serialize() const {
    return platform::json::ToJson(BoolWrapper{_runtimeEnabled});
}

void ExpeditionThreat::Deserialize(const std::string& jsonData) {
    _runtimeEnabled = platform::json::FromJson<BoolWrapper>(jsonData).Value;
}

void ExpeditionThreat::Register() {
    if (_saveEvent) {
        _saveEvent->RegisterListener(*this);
    } else {
        // Without a save event the threat still works.
        platform::Log::Info("Expedition Threat {0} has not set Save Event", Name());
    }
}

void ExpeditionThreat::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

} // namespace quelvar
