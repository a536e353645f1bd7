/*
 * Holds the authored, read-only side of an item, while the state that changes during a run lives
 * in separate runtime data. Load is the one way in, and afterwards callers see the values through
 * const getters. Derived records extend Load and add their own fields. Runtime code copies the
 * starting values out of here, so resetting an item means reading this record again.
 */
#pragma once

#include "platform/l10n/LocalizedString.h"
#include "survival/crew/AuthoredSprite.h"
#include "survival/items/CraftingOperation.h"

#include <string>
#include <vector>

namespace quelvar {

// A forward declaration is enough because the header only stores and returns pointers; code that
// binds or uses the events includes the full type.
class QuelvarEvent;

// What every item kind authors. Per-level lists are indexed by level - 1.
class IItemStaticData {
public:
    virtual ~IItemStaticData() = default;

    // Reads the authored fields in place; the references are bound later, so
    // the record must not move until the content has loaded.
    virtual void Load(platform::AssetReader& reader);

    const std::string& ItemId() const { return _itemId; }
    const platform::LocalizedString& Name() const { return _name; }
    const platform::LocalizedString& UpgradedName() const { return _upgradedName; }
    const platform::LocalizedString& Description() const { return _description; }
    const platform::LocalizedString& ExpeditionDescription() const { return _expeditionDescription; }
    int MaxLevel() const { return _maxLevel; }
    std::optional<platform::Sprite> ButtonIcon() const { return _buttonIcon.Get(); }
    std::optional<platform::Sprite> IconJournal() const { return _iconJournal.Get(); }
    const std::string& IconJournalName() const { return _iconJournal.Name(); }
    const platform::LocalizedString& IconTerm() const { return _iconTerm; }
    // The level and ownership at the start of a run.
    int Level() const { return _level; }
    bool IsAvailable() const { return _isAvailable; }
    // Weights of random item picks.
    const std::vector<int>& Weights() const { return _weights; }
    bool IsCraftable() const { return _isCraftable; }
    bool IsRecyclable() const { return _isRecyclable; }
    bool IsUpgradeable() const { return _isUpgradeable; }
    bool IsRepairable() const { return _isRepairable; }
    const CraftingOperation& CreateCost() const { return _createCost; }
    const std::vector<CraftingOperation>& UpgradeCosts() const { return _upgradeCosts; }
    // Null when no event is bound, so callers check before use; the same holds for the other three
    // event getters.
    QuelvarEvent* CreateEvent() const { return _createEvent; }
    QuelvarEvent* InterruptCraftingEvent() const { return _interruptCraftingEvent; }
    QuelvarEvent* UpgradeEvent() const { return _upgradeEvent; }
    QuelvarEvent* RecyclingEvent() const { return _recyclingEvent; }
    const std::vector<CraftingOperation>& RecyclingCosts() const { return _recyclingCosts; }

private:
    // The key for ItemList::GetItemOfId and for saved item lists. Changing it in content cuts the
    // link to records saved under the old id, and with duplicates a lookup reaches only the first
    // listed item.
    std::string _itemId;
    platform::LocalizedString _name;
    platform::LocalizedString _upgradedName;
    platform::LocalizedString _description;
    platform::LocalizedString _expeditionDescription;
    // The initial values here and below match the fallbacks in Load, so keep both in step when
    // changing a default.
    int _maxLevel = 1;
    AuthoredSprite _buttonIcon;
    AuthoredSprite _iconJournal;
    platform::LocalizedString _iconTerm;
    int _level = 1;
    bool _isAvailable = false;
    std::vector<int> _weights;
    bool _isCraftable = true;
    bool _isRecyclable = true;
    bool _isUpgradeable = true;
    bool _isRepairable = true;
    CraftingOperation _createCost;
    std::vector<CraftingOperation> _upgradeCosts;
    // The event pointers are not owned: the defaulted destructor leaves their targets alone. Load
    // passes each one to the reader by reference, which is why their addresses must stay stable
    // until binding.
    QuelvarEvent* _createEvent = nullptr;
    QuelvarEvent* _interruptCraftingEvent = nullptr;
    QuelvarEvent* _upgradeEvent = nullptr;
    QuelvarEvent* _recyclingEvent = nullptr;
    std::vector<CraftingOperation> _recyclingCosts;
};

} // namespace quelvar
