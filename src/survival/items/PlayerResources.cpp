/*
 * Stores how much of each resource the player has, and handles changes, reservations and crafting
 * payments. ResetData builds the entries from the authored start list, and later calls only alter
 * entries that exist. Most paths go through EntryOf, which throws for an unknown resource, then
 * clamp the new amount between 0 and the maximum. Crafting reserves with Lock, releases with
 * Unlock and pays with PayCraftingCost. A save overwrites amounts in the existing entries, so the
 * list must be filled before one is loaded.
 */
#include "survival/items/PlayerResources.h"

#include "core/save/SaveEvent.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "survival/crafting/CraftingData.h"
#include "survival/crew/AuthoredRecords.h"
#include "survival/items/Resource.h"

#include <algorithm>
#include <utility>

namespace quelvar {

namespace {

// Never returns, so callers can use the pointer or iterator they tested without an else branch.
[[noreturn]] void ThrowMissing(std::string_view name) {
    throw platform::EngineException(platform::Log::Format(PlayerResources::ERROR_MESSAGE, name));
}

} // namespace

void PlayerResources::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent, true);
    LoadRecords(reader, "_startResources", _startResources);
    _maxResourcesAmount = reader.Optional<int>("_maxResourcesAmount", 999);
}

void PlayerResources::OnDisable() {
    // From here on lookups throw, until ResetData fills the list again.
    _runtimeResources.clear();
    Unregister();
}

int PlayerResources::Clamp(int amount) const {
    // std::clamp needs an upper bound no lower than the lower one, so a negative authored maximum
    // is treated as 0.
    return std::clamp(amount, 0, std::max(_maxResourcesAmount, 0));
}

const GameResource& PlayerResources::EntryOf(const Resource* resource) const {
    if (!resource) ThrowMissing("none");
    const auto found = std::ranges::find_if(_runtimeResources, [resource](const GameResource& entry) {
        // Matches through Equals rather than by comparing pointers, so the caller's resource need
        // not be the stored object.
        return resource->Equals(entry.Resource);
    });
    if (found == _runtimeResources.end()) ThrowMissing(resource->DisplayName());
    return *found;
}

GameResource& PlayerResources::EntryOf(const Resource* resource) {
    // Reuses the const search; dropping const is legal because this overload runs only on a
    // non-const store. The reference dies when the list is cleared or rebuilt.
    return const_cast<GameResource&>(std::as_const(*this).EntryOf(resource));
}

int PlayerResources::GetResourceValue(const Resource& resource) const {
    return EntryOf(&resource).Amount;
}

// Returns null for an unknown id instead of throwing, which lets Deserialize skip entries. The
// pointer goes into the vector and must not be kept across a reset.
GameResource* PlayerResources::GetGameResourceById(std::string_view id) {
    const auto found = std::ranges::find_if(_runtimeResources, [id](const GameResource& entry) {
        return entry.Resource && entry.Resource->ID() == id;
    });
    return found == _runtimeResources.end() ? nullptr : &*found;
}

void PlayerResources::SetResource(const Resource& resource, int amount) {
    EntryOf(&resource).Amount = Clamp(amount);
}

void PlayerResources::SetResource(std::string_view resourceId, int amount) {
    auto* entry = GetGameResourceById(resourceId);
    if (!entry) ThrowMissing(resourceId);
    entry->Amount = Clamp(amount);
}

// Returns how much fitted. With a maximum of 999 and 990 in store, adding 20 stores 999 and
// returns 9.
int PlayerResources::AddResource(const Resource& resource, int amount) {
    auto& entry = EntryOf(&resource);
    const int old = entry.Amount;
    entry.Amount = old + amount;
    if (entry.Amount <= _maxResourcesAmount) return amount;
    entry.Amount = _maxResourcesAmount;
    return _maxResourcesAmount - old;
}

// Takes what is there without reporting a shortfall: removing 8 from 5 leaves 0. Use the next
// method when the caller needs the real amount.
void PlayerResources::RemoveResource(const Resource& resource, int amount) {
    auto& entry = EntryOf(&resource);
    entry.Amount = Clamp(entry.Amount - amount);
}

int PlayerResources::RemoveResourceAndGetRemovedAmount(const Resource& resource, int amount) {
    auto& entry = EntryOf(&resource);
    entry.Amount -= amount;
    if (entry.Amount >= 0) return amount;
    // The entry is negative here, so adding it subtracts the shortfall: removing 8 from 5 gives
    // -3, and 8 + -3 = 5 were removed.
    const int removed = amount + entry.Amount;
    entry.Amount = 0;
    return removed;
}

// Unlike AddResource, this ignores resources the store does not hold, and whatever exceeds the
// maximum is lost without a report.
void PlayerResources::AddResources(const std::vector<GameResource>& resources) {
    for (const auto& given : resources) {
        for (auto& entry : _runtimeResources) {
            if (given.Resource && given.Resource->Equals(entry.Resource))
                entry.Amount = Clamp(entry.Amount + given.Amount);
        }
    }
}

bool PlayerResources::RemoveResources(const std::vector<GameResource>& resources, bool safe) {
    // The whole list is checked before anything is taken, so a refusal leaves the store unchanged.
    // Without safe, amounts that are too small simply end at 0.
    if (safe && !CanLock(resources)) return false;
    for (const auto& given : resources) {
        if (!given.Resource) ThrowMissing("none");
        RemoveResource(*given.Resource, given.Amount);
    }
    return true;
}

void PlayerResources::ClearResources() {
    for (auto& entry : _runtimeResources)
        entry.Amount = 0;
}

bool PlayerResources::CanLock(const std::vector<GameResource>& resources) const {
    // An empty list passes, so a cost of nothing can always be met.
    return std::ranges::all_of(resources, [this](const GameResource& given) { return CanLock(given); });
}

bool PlayerResources::CanLock(const GameResource& resource) const {
    // The entry itself decides, but finding it can throw: asking about an unknown resource is an
    // error, not a false.
    return EntryOf(resource.Resource).CanLock(resource.Amount);
}

bool PlayerResources::CanLock(const Resource& resource, int amount) const {
    return EntryOf(&resource).CanLock(amount);
}

void PlayerResources::Lock(const GameResource& resource) {
    EntryOf(resource.Resource).Lock(resource.Amount);
}

void PlayerResources::Unlock(const GameResource& resource) {
    EntryOf(resource.Resource).Unlock(resource.Amount);
}

// Gives the amount of this resource that the workshop's current job has reserved, or 0 if it has
// locked nothing, has no operation or does not use the resource.
int PlayerResources::PlannedJobReservation(const GameResource& entry, const CraftingRuntimeData& workshop) {
    // Only a reservation the job really holds is given back to the view.
    if (!workshop.AreResourcesLocked()) return 0;
    const auto cost = workshop.GetCurrentCraftingOperation();
    if (!cost) return 0;
    const auto same = std::ranges::find_if(cost->Resources, [&entry](const GameResource& paid) {
        return entry.Resource->Equals(paid.Resource);
    });
    return same == cost->Resources.end() ? 0 : same->Amount;
}

int PlayerResources::GetResourceValueForCraftingUI(const Resource& resource,
                                                   const CraftingRuntimeData& workshop) const {
    const auto& entry = EntryOf(&resource);
    // Adds the job's own reservation back, so the player sees what would be free if it were
    // cancelled: a current amount of 2 with 3 reserved shows as 5.
    return entry.CurrentAmount() + PlannedJobReservation(entry, workshop);
}

bool PlayerResources::CanLockForCraftingUI(const GameResource& resource,
                                           const CraftingRuntimeData& workshop) const {
    const auto& entry = EntryOf(resource.Resource);
    // With 2 current and 3 reserved by the job, a cost of 5 leaves 0 and is allowed, while 6
    // leaves -1 and is refused.
    return entry.CurrentAmount() + PlannedJobReservation(entry, workshop) - resource.Amount >= 0;
}

bool PlayerResources::CanLockForCraftingUI(const std::vector<GameResource>& resources,
                                           const CraftingRuntimeData& workshop) const {
    return std::ranges::all_of(
        resources, [&](const GameResource& given) { return CanLockForCraftingUI(given, workshop); });
}

void PlayerResources::PayCraftingCost(const std::vector<GameResource>& cost) {
    for (const auto& paid : cost) {
        auto& entry = EntryOf(paid.Resource);
        // Rebuilt from resource and amount alone, so a reservation on the old entry is not carried
        // over. The amount is not clamped, which lets the check below see and log an overdraft.
        entry = GameResource(entry.Resource, entry.Amount - paid.Amount);
        if (entry.Amount < 0)
            platform::Log::Error("Paying {0} {1} left {2} {1} in {3}", paid.Amount,
                                 entry.Resource->DisplayName(), entry.Amount, Guid());
    }
}

std::string PlayerResources::Serialize() const {
    PlayerResourceWrapper record;
    for (const auto& entry : _runtimeResources) {
        // An entry without a resource still writes an id, because ids and amounts are parallel
        // lists matched by index.
        record.ResourceID.push_back(entry.Resource ? entry.Resource->ID() : std::string());
        record.ResourceAmount.push_back(entry.Amount);
    }
    return platform::json::ToJson(record);
}

// Updates entries in place: resources absent from the record keep their present amount, and
// restored amounts are clamped by SetResource.
void PlayerResources::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<PlayerResourceWrapper>(jsonData);
    // The loop runs over the amounts and indexes the ids, so too few ids would read past the end;
    // surplus ids are ignored.
    if (record.ResourceID.size() < record.ResourceAmount.size())
        throw platform::EngineException("The resource record of " + Guid() + " has more amounts than ids");
    for (size_t i = 0; i < record.ResourceAmount.size(); ++i) {
        if (GetGameResourceById(record.ResourceID[i])) {
            SetResource(record.ResourceID[i], record.ResourceAmount[i]);
        } else {
            SaveEvent::SkipUnknownEntry(record.ResourceID[i]);
        }
    }
}

void PlayerResources::Register() {
    if (_saveEvent) {
        _saveEvent->RegisterListener(*this);
    } else {
        // Without a save event to register with, the start amounts are put in place here.
        ResetData();
    }
}

void PlayerResources::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

void PlayerResources::ResetData() {
    // The authored amounts as they stand: no clamp, no reservations.
    _runtimeResources.clear();
    // Start records without a resource are dropped, so the entries built here can have their
    // Resource followed without a check, as PlannedJobReservation does.
    for (const auto& start : _startResources) {
        if (start.Resource) _runtimeResources.push_back(start.Clone());
    }
}

} // namespace quelvar
