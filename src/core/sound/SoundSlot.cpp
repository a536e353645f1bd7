/*
 * Loads a slot's authored default and carries its current path to and from JSON through
 * SoundSlotRecord. Enabling the slot registers it as a listener with its save event, and disabling
 * it takes it off again.
 */
#include "core/sound/SoundSlot.h"

#include "core/save/SaveEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"

namespace quelvar {

void SoundSlot::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent);
    _defaultSoundEventName = reader.Optional<std::string>("_defaultSoundEventName");
    // A slot that never registers still plays its default.
    _soundEventName = _defaultSoundEventName;
}

std::string SoundSlot::Serialize() const {
    return platform::json::ToJson(SoundSlotRecord{_soundEventName});
}

void SoundSlot::Deserialize(const std::string& jsonData) {
    // The record starts with the current path, so the slot keeps it if OverwriteFrom leaves Value
    // unwritten.
    SoundSlotRecord record{_soundEventName};
    platform::json::OverwriteFrom(jsonData, record);
    _soundEventName = std::move(record.Value);
}

void SoundSlot::Register() {
    if (_saveEvent) {
        _saveEvent->RegisterListener(*this);
    } else {
        platform::Log::Info("Sound slot {0} has not set Save Event", Name());
    }
}

void SoundSlot::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

} // namespace quelvar
