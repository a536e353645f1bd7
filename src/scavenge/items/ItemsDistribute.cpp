/*
 * Turns a seed and the item database into items lying on spawn points. PlaceItems rolls the number
 * of copies, sorts them, fills the priority points and then lets each remaining copy choose a
 * point. All these steps draw from one stream, so changing their order changes the ship a given
 * seed produces. AddSpawnPoints must come first, or only the priority points get items.
 */
#include "scavenge/items/ItemsDistribute.h"

#include "platform/loop/Awaitables.h"
#include "scavenge/generation/ShipGenerator.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/items/ScavangeItemsDatabase.h"
#include "survival/items/IItem.h"

#include <algorithm>

namespace quelvar {

void ItemsDistribute::Reset() {
    if (!itemsDatabase) return;
    itemsDatabase->ResetState();
    const auto* captain = itemsDatabase->CaptainCharacter();
    if (captain && captain->scavangeItems && captain->scavangeItems->survivalItemRef)
        captain->scavangeItems->survivalItemRef->Add();
}

platform::Routine ItemsDistribute::SpawnItems(int seed,
                                              std::vector<platform::Weak<PriorityItemSpawnPoint>> priority) {
    co_await platform::NextFrame();
    PlaceItems(seed, std::move(priority));
}

void ItemsDistribute::PlaceItems(int seed, std::vector<platform::Weak<PriorityItemSpawnPoint>> priority) {
    auto& stream = Stream();
    stream.Seed(seed);
    std::vector<const ScavangeItemData*> items;
    if (itemsDatabase)
        for (const auto& entry : itemsDatabase->allScavangeItems()) {
            const int copies = entry.GetAmount(stream);
            for (int i = 0; i < copies; ++i)
                if (entry.scavangeItems) items.push_back(entry.scavangeItems);
        }
    // Items with fewer liked rooms and point kinds choose first, before flexible ones take their
    // places. The stable sort keeps ties in database order, so a seed gives a repeatable result.
    std::stable_sort(items.begin(), items.end(), [](const auto* a, const auto* b) {
        return a->ItemSpawnDifficulty() < b->ItemSpawnDifficulty();
    });
    for (const auto& weak : priority)
        if (auto* point = weak.Get()) point->AssignItem(stream);

    std::vector<RoomType> withoutGenerator;
    auto* generator = ShipGenerator::I();
    // This refers to the generator's own list, which grows as crew are placed, so each crew member
    // sees the rooms taken before it.
    auto& roomsWithCharacters = generator ? generator->RoomsWithCharacters() : withoutGenerator;
    for (const auto* data : items) {
        const auto held = std::find_if(priority.begin(), priority.end(), [data](const auto& point) {
            return point && point->SpawnItem == data;
        });
        if (held != priority.end()) {
            // A priority point already holds this copy. It is struck off so that it stands for one
            // copy only: with two copies and one such point, the second copy still gets an
            // ordinary point.
            priority.erase(held);
            continue;
        }
        if (!_spawnPoints) continue;
        if (auto* point = data->GetBestSpawnPointForMe(*_spawnPoints, roomsWithCharacters, stream))
            point->AssignItem(*data, stream);
    }
}

} // namespace quelvar
