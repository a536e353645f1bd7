#pragma once

#include "core/base/GuidPrefixes.h"
#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "platform/json/JsonRecord.h"
#include "survival/items/GameResource.h"

#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class CraftingRuntimeData;
class SaveEvent;

// The store's save record: entry i of both lists is the i-th store entry.
struct PlayerResourceWrapper {
    std::vector<std::string> ResourceID;
    std::vector<int> ResourceAmount;

    QUELVAR_JSON_RECORD(PlayerResourceWrapper, ResourceID, ResourceAmount)
};

// The player's one store of resources, one entry per kind. Every change made
// through it keeps an amount within 0 and the maximum; reservations belong to
// the day's plans and are not saved.
class PlayerResources : public TZAsset, public ISaveable {
public:
    static constexpr std::string_view ERROR_MESSAGE = "There is no {0} in the resource list";
    static constexpr std::string_view PLAYER_RESOURCE_PREFIX = GuidPrefixes::PLAYER_RESOURCES;

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override { Register(); }
    void OnDisable() override;
    std::string GuidPrefix() const override { return std::string(PLAYER_RESOURCE_PREFIX); }

    const std::vector<GameResource>& RuntimeResources() const { return _runtimeResources; }
    int MaxResourcesAmount() const { return _maxResourcesAmount; }

    // The operations naming a resource the store lacks throw EngineException.
    // The amount, reserved part included.
    int GetResourceValue(const Resource& resource) const;
    // The store entry of that id, or none.
    GameResource* GetGameResourceById(std::string_view id);
    void SetResource(const Resource& resource, int amount);
    void SetResource(std::string_view resourceId, int amount);
    // Returns the amount actually added, which the maximum may cut.
    int AddResource(const Resource& resource, int amount);
    void RemoveResource(const Resource& resource, int amount);
    // Returns the part that was there; may take reserved units.
    int RemoveResourceAndGetRemovedAmount(const Resource& resource, int amount);
    // Resources the store lacks are skipped.
    void AddResources(const std::vector<GameResource>& resources);
    // With safe set, removes nothing and returns false unless every amount is free.
    bool RemoveResources(const std::vector<GameResource>& resources, bool safe);
    // Every amount to 0; reservations stay.
    void ClearResources();

    bool CanLock(const std::vector<GameResource>& resources) const;
    bool CanLock(const GameResource& resource) const;
    bool CanLock(const Resource& resource, int amount) const;
    void Lock(const GameResource& resource);
    void Unlock(const GameResource& resource);

    // The workshop screen's views: the planned job's own reservation counts as free.
    int GetResourceValueForCraftingUI(const Resource& resource, const CraftingRuntimeData& workshop) const;
    bool CanLockForCraftingUI(const GameResource& resource, const CraftingRuntimeData& workshop) const;
    bool CanLockForCraftingUI(const std::vector<GameResource>& resources,
                              const CraftingRuntimeData& workshop) const;
    // The night's payment of a job: each paid entry becomes amount - cost, unclamped,
    // with no reservation left. An amount that ends below 0 is logged.
    void PayCraftingCost(const std::vector<GameResource>& cost);

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override;

private:
    int Clamp(int amount) const;
    // Throws EngineException for none or a resource the store lacks.
    GameResource& EntryOf(const Resource* resource);
    const GameResource& EntryOf(const Resource* resource) const;
    // What the planned job holds reserved of the entry's resource.
    static int PlannedJobReservation(const GameResource& entry, const CraftingRuntimeData& workshop);

    SaveEvent* _saveEvent = nullptr;
    std::vector<GameResource> _startResources;
    int _maxResourcesAmount = 999;
    std::vector<GameResource> _runtimeResources;
};

} // namespace quelvar
