#pragma once

#include "platform/l10n/LocalizedString.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quelvar {

class Character;
class CharacterList;
class CraftingData;
class ExpeditionData;
class ExpeditionDestination;
class IItem;
class ItemList;
class SuitData;

enum class EExpeditionPanels : int32_t {
    NONE = 0,
    DESTINATION = 1,
    CHARACTER = 2,
    EQUIPMENT = 3,
    LOCKED = 4
};

struct ExpeditionPlannerLinks {
    ExpeditionData* Expedition = nullptr;
    CraftingData* Workshop = nullptr;
    SuitData* Suit = nullptr;
    CharacterList* Crew = nullptr;
    ItemList* Items = nullptr;
    // The suit level each item slot needs, one entry per slot.
    std::vector<int> ItemSlotSuitLevels;
};

// The expedition window's wizard without its widgets: destination, member
// and equipment pages, the locked page's reason, and what each choice
// reserves in the planned expedition.
class ExpeditionPlanner {
public:
    static constexpr size_t CHARACTER_SLOTS = 3;
    static constexpr int MAX_CREW = 4;

    struct ItemSlot {
        int RequiredSuitLevel = 1;
        bool Locked = false;
        int CurrentItemIndex = -1;
        IItem* Item = nullptr;
    };
    struct LockedReason {
        platform::LocalizedString Title;
        platform::LocalizedString Description;
        // Shown with a workshop job on the bay or the suit.
        std::optional<int> DaysRemaining;
    };

    explicit ExpeditionPlanner(ExpeditionPlannerLinks links);

    EExpeditionPanels CurrentPanel() const { return _currentPanel; }
    // Each opening of the repaired window.
    void SetStartingPage();
    void ShowNextPanel();
    void ShowPreviousPanel();
    // The accept button on the equipment page plans the expedition: true then.
    bool Accept();
    bool AcceptInteractable() const { return _acceptInteractable; }
    // Closing without a complete accepted plan gives it up and releases what it
    // reserved: true then.
    bool PrepareWindowClose();
    // The night's reset after the manager has sent or dropped the plan.
    void ResetView();

    // The current planet's destinations that the map shows.
    std::vector<ExpeditionDestination*> ShownDestinations() const;
    int UnlockedDestinationsCount() const;
    int DestinationsCount() const;
    void SetCurrentDestination(ExpeditionDestination* destination);

    // The members in the three slots, from the back; none in a hidden slot.
    const std::array<Character*, CHARACTER_SLOTS>& CharacterSlots() const { return _characterSlots; }
    bool CharacterSlotInteractable(size_t slot) const;
    // None unlocks and clears the planned member.
    void SetCharacter(Character* member);

    const std::vector<ItemSlot>& ItemSlots() const { return _itemSlots; }
    void SetNextItem(size_t slot);
    void SetPreviousItem(size_t slot);

    LockedReason GetLockedReason() const;

private:
    bool IsLocked() const;
    bool IsBayOrSuitInTheWorkshop(bool planned) const;
    void SwitchPanel();
    void SetAvailableCharacters();
    void InitializeEquipment();
    bool IsEligible(const IItem& item) const;
    void ReleaseSlotItem(ItemSlot& slot, bool unlock);
    void TakeItem(ItemSlot& slot, int index);
    void ResetPanel(bool unlockItems);

    ExpeditionPlannerLinks _links;
    EExpeditionPanels _currentPanel = EExpeditionPanels::NONE;
    bool _acceptInteractable = false;
    std::array<Character*, CHARACTER_SLOTS> _characterSlots{};
    std::vector<ItemSlot> _itemSlots;
};

} // namespace quelvar
