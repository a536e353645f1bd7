#pragma once

#include "core/base/TZAsset.h"
#include "core/random/Range.h"

#include <string>
#include <vector>

namespace quelvar {

class CharacterList;
class ScavangeItemData;
class ScavengeCharacterItem;

struct ScavangeItemDataEntry {
    ScavangeItemData* scavangeItems = nullptr;
    IntRange amount;

    int GetAmount(platform::IRandomSource& random) const { return amount.RandomValue(random); }
};

// What a run's ship can hold: items, resource pick-ups and the soup, then
// one crew entry per character.
class ScavangeItemsDatabase : public TZAsset {
public:
    std::vector<ScavangeItemDataEntry> scavangeItems;
    std::vector<ScavangeItemDataEntry> characterList;
    ScavangeItemData* Soup = nullptr;

    void Load(platform::AssetReader& reader) override;

    // The item entries, then the crew entries other than the captain.
    std::vector<ScavangeItemDataEntry> allScavangeItems() const;
    // None, logged "Captain not found", without one.
    const ScavangeItemDataEntry* CaptainCharacter() const;
    // Renews every placed kind: the crew list empties, pick-up resources go to 0.
    void ResetState() const;
    // Item kinds owned now, for whatever reason, each counted once and its id
    // appended; the soup, resource pick-ups and crew are left out.
    int TotalItemsGathered(std::vector<std::string>& ids) const;
    // The soup's amount, truncated.
    int TotalSoupsGathered() const;
    bool CheckHandsFullAchievement(const std::vector<std::string>& ids) const;
    // The crew list the first crew entry joins; none without crew entries.
    CharacterList* CrewList() const;

private:
    static const ScavengeCharacterItem* CrewItem(const ScavangeItemDataEntry& entry);
    static bool IsCaptain(const ScavangeItemDataEntry& entry);
};

} // namespace quelvar
