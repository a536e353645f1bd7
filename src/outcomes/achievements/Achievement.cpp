/*
 * Reads an achievement from its asset and keeps its achieved flag in a save. Enabling the asset
 * registers it as a listener of its save event and disabling it takes it off again; Serialize and
 * Deserialize then carry the flag as a small JSON record.
 */
#include "outcomes/achievements/Achievement.h"

#include "core/save/SaveEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"

namespace quelvar {

namespace {

// The flag is the whole saved state; identifiers, texts and icon come from the asset.
struct AchievementRecord {
    bool Value = false;

    QUELVAR_JSON_RECORD(AchievementRecord, Value)
};

} // namespace

void Achievement::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent);
    _steamID = reader.Optional<std::string>("_steamID");
    _playstationID = reader.Optional<std::string>("_playstationID");
    _xboxID = reader.Optional<std::string>("_xboxID");
    _androidID = reader.Optional<std::string>("_androidID");
    _iosID = reader.Optional<std::string>("_iosID");
    _title.Term = reader.Optional<std::string>("title");
    _description.Term = reader.Optional<std::string>("description");
    _icon = AuthoredSprite::Read(reader, "icon");
    // The asset gives the starting value, which Deserialize overwrites.
    _isAchieved = reader.Optional<bool>("_isAchieved");
}

void Achievement::OnEnable() {
    Register();
}

void Achievement::OnDisable() {
    Unregister();
}

std::string Achievement::Serialize() const {
    return platform::json::ToJson(AchievementRecord{_isAchieved});
}

void Achievement::Deserialize(const std::string& jsonData) {
    _isAchieved = platform::json::FromJson<AchievementRecord>(jsonData).Value;
}

// A missing save event is logged and tolerated: the achievement still works in memory but has no
// event to listen to.
void Achievement::Register() {
    if (_saveEvent)
        _saveEvent->RegisterListener(*this);
    else
        platform::Log::Info("Achievement {0} has not set Save Event", Name());
}

void Achievement::Unregister() {
    // Silent when there is no event, since Register has already logged that.
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

void AchievementList::Load(platform::AssetReader& reader) {
    reader.ReferenceList("Achievements", _achievements);
}

} // namespace quelvar
