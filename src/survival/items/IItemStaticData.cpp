/*
 * Fills the part of an item's authored record that is shared by every kind, one field at a time
 * from the asset reader. Derived records call it first and then read their own fields. The item id
 * is demanded, while plain values fall back to defaults. Event references are handed over as
 * pointers to be bound later, so nothing here may follow them.
 */
#include "survival/items/IItemStaticData.h"

#include "graph/events/QuelvarEvent.h"
#include "survival/crew/AuthoredRecords.h"

namespace quelvar {

void IItemStaticData::Load(platform::AssetReader& reader) {
    _itemId = reader.Required<std::string>("_itemId");
    _name.Term = reader.Optional<std::string>("_name");
    _upgradedName.Term = reader.Optional<std::string>("_upgradedName");
    _description.Term = reader.Optional<std::string>("_description");
    _expeditionDescription.Term = reader.Optional<std::string>("_expeditionDescription");
    // With both level fields left out, level and maximum are 1, so Item::IsUpgradable finds 1 < 1
    // false and offers no upgrade.
    _maxLevel = reader.Optional<int>("_maxLevel", 1);
    _buttonIcon = AuthoredSprite::Read(reader, "_buttonIcon");
    _iconJournal = AuthoredSprite::Read(reader, "_iconJournal");
    _iconTerm.Term = reader.Optional<std::string>("_iconTerm");
    _level = reader.Optional<int>("_level", 1);
    // Ownership is opt-in: an item that leaves this out starts the run unowned, though the four
    // abilities below default to true.
    _isAvailable = reader.Optional<bool>("_isAvailable", false);
    _weights = reader.Optional<std::vector<int>>("_weights");
    _isCraftable = reader.Optional<bool>("_isCraftable", true);
    _isRecyclable = reader.Optional<bool>("_isRecyclable", true);
    _isUpgradeable = reader.Optional<bool>("_isUpgradeable", true);
    _isRepairable = reader.Optional<bool>("_isRepairable", true);
    _createCost.Load(*reader.Nested("_createCost"));
    LoadRecords(reader, "_upgradeCosts", _upgradeCosts);
    reader.Reference("_createEvent", _createEvent);
    reader.Reference("_interruptCraftingEvent", _interruptCraftingEvent);
    reader.Reference("_upgradeEvent", _upgradeEvent);
    reader.Reference("_recyclingEvent", _recyclingEvent);
    LoadRecords(reader, "_recyclingCosts", _recyclingCosts);
}

} // namespace quelvar
