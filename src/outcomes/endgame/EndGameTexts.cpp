/*
 * Loads the text slot ids and the changeable texts of the ending, and saves the latter. A dynamic
 * text starts at its default, may be changed during the run, and writes its current term to the
 * save, not the default.
 */
#include "outcomes/endgame/EndGameTexts.h"

#include "core/save/SaveEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"

namespace quelvar {

void EndGameTextId::Load(platform::AssetReader& reader) {
    _id = reader.Required<std::string>("_id");
}

void DynamicEndGameText::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent);
    _defaultValue.Term = reader.Optional<std::string>("_defaultValue");
    // The current value starts as a copy, so later changes leave the default intact for a reset.
    _runtimeValue = _defaultValue;
}

void DynamicEndGameText::OnEnable() {
    // A text without a save event still works during the run; it is only left out of saving.
    if (!_saveEvent) {
        platform::Log::Info("DynamicEndGameText {0} has not connected Save Event", Name());
        return;
    }
    Register();
}

std::string DynamicEndGameText::Serialize() const {
    return platform::json::ToJson(DynamicEndGameTextRecord{_runtimeValue});
}

void DynamicEndGameText::Deserialize(const std::string& jsonData) {
    auto record = platform::json::FromJson<DynamicEndGameTextRecord>(jsonData);
    if (!record.Term.Term.empty()) _runtimeValue = std::move(record.Term);
}

void DynamicEndGameText::Register() {
    if (_saveEvent) _saveEvent->RegisterListener(*this);
}

void DynamicEndGameText::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

} // namespace quelvar
