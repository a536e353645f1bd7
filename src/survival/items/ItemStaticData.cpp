/*
 * Reads the fields that each item kind adds to the shared record. Loading runs down the
 * inheritance chain, base first, so a consumable passes through the shared fields, the remedy
 * effects and then its own amounts. Per-level lists are loaded as they stand, and their length is
 * checked only when a level is looked up.
 */
#include "survival/items/ItemStaticData.h"

#include "survival/items/PerLevel.h"

#include "graph/events/QuelvarEvent.h"
#include "survival/crew/AuthoredRecords.h"
#include "survival/crew/CharacterStatus.h"

namespace quelvar {

void ItemStaticData::Load(platform::AssetReader& reader) {
    IItemStaticData::Load(reader);
    _durability = reader.Optional<int>("_durability");
    _isDamaged = reader.Optional<bool>("_isDamaged");
    LoadRecords(reader, "_repairCost", _repairCost);
    reader.Reference("_repairEvent", _repairEvent);
    _durabilites = reader.Optional<std::vector<int>>("_durabilites");
    _damageIcon = AuthoredSprite::Read(reader, "_damageIcon");
}

void RemediumStaticData::Load(platform::AssetReader& reader) {
    IItemStaticData::Load(reader);
    LoadRecords(reader, "_influencesLevel", _influencesLevel);
    reader.ReferenceList("_addStatuses", _addStatuses);
    reader.ReferenceList("_removeStatuses", _removeStatuses);
}

// With two entries, level 2 returns the second and level 3 throws; owner serves only to name the
// asset in that error.
const InfluencesList& RemediumStaticData::InfluencesForLevel(int level, std::string_view owner) const {
    return PerLevel(_influencesLevel, level, owner, "influence");
}

void ConsumableStaticData::Load(platform::AssetReader& reader) {
    RemediumStaticData::Load(reader);
    _amount = reader.Optional<float>("_amount");
    // Defaults to 1, unlike the amounts around it, so an omitted ratio still makes a ration take
    // something.
    _consumeRatio = reader.Optional<float>("_consumeRatio", 1);
    _useMaxAmount = reader.Optional<bool>("_useMaxAmount");
    _maxAmount = reader.Optional<float>("_maxAmount");
}

} // namespace quelvar
