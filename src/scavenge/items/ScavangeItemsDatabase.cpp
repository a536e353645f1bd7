/*
 * Loads the item and crew tables of a scavenge run and answers questions about them: what can be
 * placed, who the captain is and what has been gathered. Both lists come through the same row
 * reader. Crew questions go through CrewItem and IsCaptain, which recognise a crew row by the type
 * of its survivalItemRef. The gathered count and the hands-full check share CountsAsItemKind, so
 * the two agree on what an item kind is.
 */
#include "scavenge/items/ScavangeItemsDatabase.h"

#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/items/ScavengeItemKinds.h"
#include "survival/crew/Character.h"
#include "survival/items/ConsumableRemedium.h"

#include <algorithm>

namespace quelvar {

namespace {

// The list gets its full size before the loop, so the fields handed to Reference do not move while
// later rows are read.
std::vector<ScavangeItemDataEntry> ReadEntries(platform::AssetReader& reader, std::string_view field) {
    auto rows = reader.NestedList(field);
    std::vector<ScavangeItemDataEntry> entries(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->Reference("scavangeItems", entries[i].scavangeItems, true);
        entries[i].amount = IntRange::Read(*rows[i]->Nested("amount"));
        // Zero is allowed at either end; a value such as -1 is reported.
        if (entries[i].amount.Min < 0 || entries[i].amount.Max < 0)
            rows[i]->Error("amount", "must not be negative");
    }
    return entries;
}

} // namespace

void ScavangeItemsDatabase::Load(platform::AssetReader& reader) {
    scavangeItems = ReadEntries(reader, "scavangeItems");
    characterList = ReadEntries(reader, "characterList");
    // Soup may be null: CountsAsItemKind then leaves nothing out on its account, and
    // TotalSoupsGathered gives 0.
    reader.Reference("Soup", Soup);
}

// A dynamic_cast of null gives null, so a row without data, without an item or with another kind
// of item ends the same way.
const ScavengeCharacterItem* ScavangeItemsDatabase::CrewItem(const ScavangeItemDataEntry& entry) {
    return entry.scavangeItems
               ? dynamic_cast<const ScavengeCharacterItem*>(entry.scavangeItems->survivalItemRef)
               : nullptr;
}

// A crew row without a character is not the captain, so allScavangeItems keeps it.
bool ScavangeItemsDatabase::IsCaptain(const ScavangeItemDataEntry& entry) {
    const auto* crew = CrewItem(entry);
    return crew && crew->character && crew->character->RuntimeData().IsCaptain();
}

// The result is a copy, but its rows point to the same item data: 20 item rows and 4 crew rows,
// one of them the captain, give 23.
std::vector<ScavangeItemDataEntry> ScavangeItemsDatabase::allScavangeItems() const {
    std::vector<ScavangeItemDataEntry> all = scavangeItems;
    for (const auto& entry : characterList)
        if (CrewItem(entry) && !IsCaptain(entry)) all.push_back(entry);
    return all;
}

const ScavangeItemDataEntry* ScavangeItemsDatabase::CaptainCharacter() const {
    // The first captain wins. The pointer leads into characterList and is valid only until that
    // list changes.
    for (const auto& entry : characterList)
        if (IsCaptain(entry)) return &entry;
    platform::Log::Error("Captain not found");
    return nullptr;
}

void ScavangeItemsDatabase::ResetState() const {
    // Each crew row empties its whole crew list, so this has to run before anyone is added for the
    // new run.
    for (const auto& entry : allScavangeItems())
        if (entry.scavangeItems && entry.scavangeItems->survivalItemRef)
            entry.scavangeItems->survivalItemRef->CreateNewRuntimeData();
}

namespace {

bool CountsAsItemKind(const ScavangeItemDataEntry& entry, const ScavangeItemData* soup) {
    const auto* data = entry.scavangeItems;
    return data && data != soup && data->survivalItemRef &&
           !dynamic_cast<const ScavangeResource*>(data->survivalItemRef);
}

} // namespace

// ids is appended to and not cleared, while the count covers this call alone.
int ScavangeItemsDatabase::TotalItemsGathered(std::vector<std::string>& ids) const {
    int count = 0;
    for (const auto& entry : scavangeItems) {
        if (!CountsAsItemKind(entry, Soup)) continue;
        const auto* item = entry.scavangeItems->survivalItemRef;
        if (!item->BaseRuntimeData().IsAvailable()) continue;
        ++count;
        ids.push_back(item->ItemId());
    }
    return count;
}

int ScavangeItemsDatabase::TotalSoupsGathered() const {
    const auto* soup = Soup ? dynamic_cast<const ConsumableRemedium*>(Soup->survivalItemRef) : nullptr;
    return soup ? static_cast<int>(soup->RuntimeData().Amount()) : 0;
}

// Only the number of ids is compared, not which ids they are: with 12 kinds listed, 12 ids pass
// and 11 do not.
bool ScavangeItemsDatabase::CheckHandsFullAchievement(const std::vector<std::string>& ids) const {
    const auto kinds = std::count_if(scavangeItems.begin(), scavangeItems.end(),
                                     [this](const auto& entry) { return CountsAsItemKind(entry, Soup); });
    return static_cast<std::ptrdiff_t>(ids.size()) >= kinds;
}

CharacterList* ScavangeItemsDatabase::CrewList() const {
    for (const auto& entry : characterList)
        if (const auto* crew = CrewItem(entry); crew && crew->characterList) return crew->characterList;
    return nullptr;
}

} // namespace quelvar
