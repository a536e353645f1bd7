/*
 * Reads an item's description from its asset and answers the questions placement asks of it. Load
 * fills the template list and the room and point preferences. ItemSpawnDifficulty then sets the
 * item's turn in the placing order, GetBestSpawnPointForMe picks a point by weighted chance, and
 * GetItemRepresentation picks a template that suits that point's kind. The draws come from the
 * caller's source, so the result depends on its state at the time of the call.
 */
#include "scavenge/items/ScavangeItemData.h"

#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "platform/random/IRandomSource.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/ScavengeItemKinds.h"
#include "survival/items/IItem.h"

#include <algorithm>
#include <array>

namespace quelvar {

namespace {

// Used in both directions, for reading assets and for log text; a new kind needs a row here or its
// name is rejected on load.
constexpr std::array<std::pair<ESpawnPointType, std::string_view>, 6> SPAWN_POINT_TYPES{{
    {ESpawnPointType::Standard, "Standard"},
    {ESpawnPointType::Wall, "Wall"},
    {ESpawnPointType::Container_soup, "Container_soup"},
    {ESpawnPointType::Container_gun, "Container_gun"},
    {ESpawnPointType::Container_book, "Container_book"},
    {ESpawnPointType::Container_armor, "Container_armor"},
}};

template <typename E>
E ReadEnum(platform::AssetReader& reader, std::string_view field,
           std::optional<E> (*named)(std::string_view)) {
    const auto name = reader.Required<std::string>(field);
    if (auto value = named(name)) return *value;
    reader.Error(field, "'" + name + "' is not one of its enumeration's names");
    // After the error is reported, the enumeration's zero value takes the place of the unknown
    // name.
    return E{};
}

int ReadWeight(platform::AssetReader& reader, std::string_view field) {
    const int weight = reader.Required<int>(field);
    if (weight < 0) reader.Error(field, "must not be negative");
    // A negative weight becomes zero, which excludes the row's room or kind from selection.
    return std::max(weight, 0);
}

} // namespace

std::string_view SpawnPointTypeName(ESpawnPointType type) {
    for (const auto& [value, name] : SPAWN_POINT_TYPES)
        if (value == type) return name;
    return "?";
}

std::optional<ESpawnPointType> SpawnPointTypeNamed(std::string_view name) {
    for (const auto& [value, entry] : SPAWN_POINT_TYPES)
        if (entry == name) return value;
    return std::nullopt;
}

// Counts the rows with a weight, not the weights themselves. Rooms weighted 3, 0 and 1 with one
// kind weighted 2 give 2 + 1 = 3. A low number means few choices.
int ItemSpawnPreferences::GetItemSpawnDifficulty() const {
    const auto rooms = std::count_if(PreferableRoom.begin(), PreferableRoom.end(),
                                     [](const auto& row) { return row.weight != 0; });
    const auto kinds = std::count_if(PreferableSpawnType.begin(), PreferableSpawnType.end(),
                                     [](const auto& row) { return row.weight != 0; });
    return static_cast<int>(rooms + kinds);
}

void ScavangeItemData::Load(platform::AssetReader& reader) {
    itemName = reader.Required<std::string>("itemName");
    reader.Reference("survivalItemRef", survivalItemRef, true);
    handSprite = AuthoredSprite::Read(reader, "handSprite");
    Weight = reader.Optional<int>("Weight", 1);
    if (Weight < 0) reader.Error("Weight", "must not be negative");
    for (auto& row : reader.NestedList("templateRepresentations"))
        templateRepresentations.push_back({ReadEnum<ESpawnPointType>(*row, "type", SpawnPointTypeNamed),
                                           row->Required<std::string>("template")});
    auto likes = reader.Nested("ItemLikesToSpawn");
    for (auto& row : likes->NestedList("PreferableRoom"))
        ItemLikesToSpawn.PreferableRoom.push_back(
            {ReadEnum<RoomType>(*row, "roomType", RoomTypeNamed), ReadWeight(*row, "weight")});
    for (auto& row : likes->NestedList("PreferableSpawnType"))
        ItemLikesToSpawn.PreferableSpawnType.push_back(
            {ReadEnum<ESpawnPointType>(*row, "spawnType", SpawnPointTypeNamed), ReadWeight(*row, "weight")});
}

bool ScavangeItemData::IsCrewMember() const {
    // The cast of a null reference gives null, so an item without a survival item is not crew.
    return dynamic_cast<const ScavengeCharacterItem*>(survivalItemRef) != nullptr;
}

// Crew get zero whatever their preferences, which puts them at the front of the placing order.
int ScavangeItemData::ItemSpawnDifficulty() const {
    return IsCrewMember() ? 0 : ItemLikesToSpawn.GetItemSpawnDifficulty();
}

ItemSpawnPoint*
ScavangeItemData::GetBestSpawnPointForMe(const std::vector<platform::Weak<ItemSpawnPoint>>& points,
                                         const std::vector<RoomType>& roomsWithCharacters,
                                         platform::IRandomSource& random) const {
    Candidates candidates;
    const bool crew = IsCrewMember();
    for (const auto& weak : points) {
        auto* point = weak.Get();
        // A point is passed over while it holds a collectable item.
        if (!point || point->IsItemAvailable()) continue;
        const RoomType room = point->GetRoomType();
        // The comparison is by room type, so a crew member in one room also bars other rooms of
        // that type.
        if (crew && std::find(roomsWithCharacters.begin(), roomsWithCharacters.end(), room) !=
                        roomsWithCharacters.end())
            continue;
        const auto& kinds = ItemLikesToSpawn.PreferableSpawnType;
        const auto kind = std::find_if(kinds.begin(), kinds.end(), [point](const auto& row) {
            return row.spawnType == point->SpawnType;
        });
        // Only the first row for a kind counts, and a kind without a row weighs zero.
        const int spawnerWeight = kind == kinds.end() ? 0 : kind->weight;
        if (spawnerWeight <= 0) continue;
        const auto& rooms = ItemLikesToSpawn.PreferableRoom;
        const auto row = std::find_if(rooms.begin(), rooms.end(),
                                      [room](const auto& entry) { return entry.roomType == room; });
        const int roomWeight = row == rooms.end() ? 0 : row->weight;
        // Both weights must be positive, even though they are added below: a kind weight of 2 does
        // not rescue a room weight of 0, while 2 and 3 make a candidate of weight 5.
        if (roomWeight <= 0) continue;
        candidates.emplace_back(point, spawnerWeight + roomWeight);
    }
    if (candidates.empty()) {
        platform::Log::Error("Unable to find prefered spawn point for item {0}", itemName);
        return nullptr;
    }
    return GetRandomWeight(candidates, random);
}

// Picks a candidate with a chance in proportion to its weight. The caller passes a non-empty list
// of positive weights, so the total is above zero.
ItemSpawnPoint* ScavangeItemData::GetRandomWeight(const Candidates& candidates,
                                                  platform::IRandomSource& random) {
    int total = 0;
    for (const auto& [point, weight] : candidates)
        total += weight;
    int r = random.Range(0, total);
    for (const auto& [point, weight] : candidates) {
        // The draw is walked down the list. With weights 5 and 3 the total is 8: a draw of 6 is
        // not below 5, becomes 1, and 1 is below 3, so the second is chosen. Draws 0 to 4 give the
        // first.
        if (r < weight) return point;
        r -= weight;
    }
    // Reached only if the draw is not below the total.
    return nullptr;
}

std::string ScavangeItemData::GetItemRepresentation(ESpawnPointType kind,
                                                    platform::IRandomSource& random) const {
    std::vector<const std::string*> matches;
    for (const auto& representation : templateRepresentations)
        if (representation.type == kind) matches.push_back(&representation.templateName);
    if (matches.empty()) {
        platform::Log::Error("Unable to find {0}for spawnPoint {1}", itemName, SpawnPointTypeName(kind));
        return {};
    }
    // Each matching row has the same chance, so a template listed in two of three rows is drawn
    // two times in three.
    return *matches[static_cast<size_t>(random.Range(0, static_cast<int>(matches.size())))];
}

} // namespace quelvar
