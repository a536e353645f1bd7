#pragma once

#include "core/base/TZAsset.h"
#include "platform/lifetime/Weak.h"
#include "scavenge/generation/RoomTypes.h"
#include "survival/crew/AuthoredSprite.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class IItem;
class ItemSpawnPoint;
namespace platform {
class IRandomSource;
}

enum class ESpawnPointType {
    Standard = 0,
    Wall = 10,
    Container_soup = 20,
    Container_gun = 30,
    Container_book = 40,
    Container_armor = 50
};

std::string_view SpawnPointTypeName(ESpawnPointType type);
std::optional<ESpawnPointType> SpawnPointTypeNamed(std::string_view name);

struct TemplateRepresentation {
    ESpawnPointType type = ESpawnPointType::Standard;
    std::string templateName;
};

struct RoomPreferences {
    RoomType roomType = RoomType::Bathroom;
    int weight = 0;
};

struct SpawnerPreferences {
    ESpawnPointType spawnType = ESpawnPointType::Standard;
    int weight = 0;
};

// A weight of 0, or no row, rules the room type or spawn kind out.
struct ItemSpawnPreferences {
    std::vector<RoomPreferences> PreferableRoom;
    std::vector<SpawnerPreferences> PreferableSpawnType;

    int GetItemSpawnDifficulty() const;
};

// One kind of item or crew member that can lie on the ship.
class ScavangeItemData : public TZAsset {
public:
    // Candidate points with their weights, in the order they were found.
    using Candidates = std::vector<std::pair<ItemSpawnPoint*, int>>;

    std::string itemName;
    IItem* survivalItemRef = nullptr;
    AuthoredSprite handSprite;
    std::vector<TemplateRepresentation> templateRepresentations;
    ItemSpawnPreferences ItemLikesToSpawn;
    int Weight = 1;

    void Load(platform::AssetReader& reader) override;

    bool IsCrewMember() const;
    // Crew first (0), then the items with the fewest allowed rooms and kinds.
    int ItemSpawnDifficulty() const;
    // None, logged, when no free point fits; at most one crew member per room type.
    ItemSpawnPoint* GetBestSpawnPointForMe(const std::vector<platform::Weak<ItemSpawnPoint>>& points,
                                           const std::vector<RoomType>& roomsWithCharacters,
                                           platform::IRandomSource& random) const;
    static ItemSpawnPoint* GetRandomWeight(const Candidates& candidates, platform::IRandomSource& random);
    // A template name for the kind, picked uniformly; empty, logged, when there is none.
    std::string GetItemRepresentation(ESpawnPointType kind, platform::IRandomSource& random) const;
};

} // namespace quelvar
