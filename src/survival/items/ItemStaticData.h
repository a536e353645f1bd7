#pragma once

#include "survival/items/IItemStaticData.h"
#include "survival/items/Influence.h"

#include <string_view>
#include <vector>

namespace quelvar {

class CharacterStatus;

// A durable item as authored.
class ItemStaticData : public IItemStaticData {
public:
    void Load(platform::AssetReader& reader) override;

    // The durability and damage at the start of a run.
    int Durability() const { return _durability; }
    bool IsDamaged() const { return _isDamaged; }
    const std::vector<CraftingOperation>& RepairCost() const { return _repairCost; }
    QuelvarEvent* RepairEvent() const { return _repairEvent; }
    // Full durability of each level.
    const std::vector<int>& Durabilites() const { return _durabilites; }
    std::optional<platform::Sprite> DamagedIcon() const { return _damageIcon.Get(); }

private:
    int _durability = 0;
    bool _isDamaged = false;
    std::vector<CraftingOperation> _repairCost;
    QuelvarEvent* _repairEvent = nullptr;
    std::vector<int> _durabilites;
    AuthoredSprite _damageIcon;
};

// A single-use remedy as authored: its effects when rationed.
class RemediumStaticData : public IItemStaticData {
public:
    void Load(platform::AssetReader& reader) override;

    const std::vector<InfluencesList>& InfluencesLevel() const { return _influencesLevel; }
    // Throws EngineException for a level the list does not cover.
    const InfluencesList& InfluencesForLevel(int level, std::string_view owner) const;
    const std::vector<CharacterStatus*>& AddStatuses() const { return _addStatuses; }
    const std::vector<CharacterStatus*>& RemoveStatuses() const { return _removeStatuses; }

private:
    std::vector<InfluencesList> _influencesLevel;
    std::vector<CharacterStatus*> _addStatuses;
    std::vector<CharacterStatus*> _removeStatuses;
};

// A consumable as authored: the same effects per ration, and its amounts.
class ConsumableStaticData : public RemediumStaticData {
public:
    void Load(platform::AssetReader& reader) override;

    // The amount at the start of a run.
    float Amount() const { return _amount; }
    // What one use or one ration takes.
    float ConsumeRatio() const { return _consumeRatio; }
    bool UseMaxAmount() const { return _useMaxAmount; }
    float MaxAmount() const { return _maxAmount; }

private:
    float _amount = 0;
    float _consumeRatio = 1;
    bool _useMaxAmount = false;
    float _maxAmount = 0;
};

} // namespace quelvar
