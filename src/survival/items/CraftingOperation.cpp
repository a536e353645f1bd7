/*
 * Fills one operation from its asset record; absent day limits and level become 1 and an absent
 * restriction false, matching the struct's own initialisers.
 */
#include "survival/items/CraftingOperation.h"

#include "survival/crew/AuthoredRecords.h"

namespace quelvar {

void CraftingOperation::Load(platform::AssetReader& reader) {
    MinDays = reader.Optional<int>("MinDays", 1);
    MaxDays = reader.Optional<int>("MaxDays", 1);
    LoadRecords(reader, "Resources", Resources);
    RequiredSystemLevel = reader.Optional<int>("RequiredSystemLevel", 1);
    AvailableOnlyOnRequiredSystemLevel = reader.Optional<bool>("AvailableOnlyOnRequiredSystemLevel", false);
}

} // namespace quelvar
