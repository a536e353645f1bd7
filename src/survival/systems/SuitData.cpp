/*
 * Reads the suit's save file reference and authored settings, and answers blocked-panel texts with
 * a warning instead of showing them.
 */
#include "survival/systems/SuitData.h"

#include "core/save/SaveEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"

namespace quelvar {

void SuitData::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent, true);
    _staticData.Load(reader, "_availableInCraftingDuringExpedition");
}

void SuitData::SetDisabledReason(const platform::LocalizedString& title,
                                 const platform::LocalizedString& reason) {
    // One non-empty text is enough to warn; clearing both logs nothing.
    if (!title.Term.empty() || !reason.Term.empty())
        platform::Log::Warning("Suit System does not implements displaying blocked reason.");
}

} // namespace quelvar
