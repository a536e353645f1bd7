/*
 * Reads a plain system's save file reference and authored settings from its asset, and rebuilds
 * its level and active flag from a saved record.
 */
#include "survival/systems/SimpleSystem.h"

#include "core/save/SaveEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"

namespace quelvar {

void SimpleSystem::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent, true);
    _staticData.Load(reader, "_availableInCraftingDuringExpedition");
}

void SimpleSystem::SetDisabledReason(const platform::LocalizedString& title,
                                     const platform::LocalizedString& reason) {
    // Two empty texts pass silently, so a caller can clear the reason without a warning.
    if (!title.Term.empty() || !reason.Term.empty())
        platform::Log::Warning("{0} System does not implements displaying blocked reason.", Name());
}

void SimpleSystem::Deserialize(const std::string& jsonData) {
    _runtimeData = platform::json::FromJson<RuntimeSimpleData>(jsonData);
}

} // namespace quelvar
