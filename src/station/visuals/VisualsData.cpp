/*
 * Holds the link between a prop's chosen variant and the run's save. Enabling the asset registers
 * it with its save event and disabling it unregisters it; in between, the choice is written as a
 * guid in JSON and read back by looking that guid up.
 */
#include "station/visuals/VisualsData.h"

#include "core/base/TooltipTerm.h"
#include "core/save/SaveEvent.h"
#include "core/sound/SoundSlot.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "station/visuals/VisualId.h"

namespace quelvar {

void StaticVisualsData::Load(platform::AssetReader& reader) {
    reader.Reference("_defaultVisualToDisplay", _defaultVisualToDisplay);
    reader.Reference("_soundSlot", _soundSlot);
    reader.Reference("_tooltipTerm", _tooltipTerm);
}

// Loading fills only the save event and the static side; the runtime choice is not set to the
// default here, but by ResetToInitialState.
void VisualsData::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent);
    _staticData.Load(*reader.Nested("_staticData"));
}

std::string VisualsData::Serialize() const {
    const auto* shown = _runtimeData.VisualToDisplay();
    return platform::json::ToJson(VisualsDataRecord{shown ? shown->Guid() : std::string()});
}

void VisualsData::Deserialize(const std::string& jsonData) {
    VisualsDataRecord record;
    platform::json::OverwriteFrom(jsonData, record);
    // An empty value is a hidden prop: it stays hidden in the continued run.
    if (record.Value.empty()) {
        // Returning here also keeps the empty guid away from the lookup below.
        _runtimeData.SetVisualToDisplay(nullptr);
        return;
    }
    // The save event throws for an identifier the registry does not hold.
    auto* asset = _saveEvent ? _saveEvent->GetReferenceObjectByID(record.Value) : nullptr;
    // The cast gives null both for an asset of another kind and when there is no save event to
    // ask; either way the error is logged and the present choice stays.
    auto* visual = dynamic_cast<VisualId*>(asset);
    if (!visual) {
        platform::Log::Error("Visuals data {0}: '{1}' is not a visual id", Name(), record.Value);
        return;
    }
    _runtimeData.SetVisualToDisplay(visual);
}

void VisualsData::Register() {
    if (_saveEvent) {
        // Without a save event the prop still works, but this call, which enters it as a listener,
        // is skipped.
        _saveEvent->RegisterListener(*this);
    } else {
        platform::Log::Info("Visuals data {0} has not connected Save Event", Name());
    }
}

void VisualsData::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

} // namespace quelvar
