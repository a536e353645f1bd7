/*
 * Turns the workshop's state into save text and back, and works out which cost a planned job holds
 * in the resource store. Load fills only the authored settings, and ResetData starts the run state
 * afresh from them. Serialize writes jobs as ids, which Deserialize resolves to live objects
 * through the save event, so a job that can't be resolved is dropped together with its flag. Lock
 * and unlock share one mark, and both derive the cost from the planned job instead of storing it.
 */
#include "survival/crafting/CraftingData.h"

#include "core/save/SaveEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/crew/AuthoredRecords.h"
#include "survival/items/IItem.h"
#include "survival/items/PlayerResources.h"

namespace quelvar {

namespace {

// A missing item or system is written as an empty id. ReadJob relies on this, as an empty ItemID
// makes it look up SystemID instead.
CraftingOperationWrapper RecordOf(const OngoingCraftingActionData& job) {
    return {static_cast<int>(job.PlannedCraftingAction), job.Item ? job.Item->ItemId() : std::string(),
            job.System ? job.System->Id() : std::string()};
}

} // namespace

void CraftingRuntimeData::LockCraftingResources(PlayerResources& store) {
    if (_lockedCraftingResources) return;
    // The mark is set even when the job has no cost, so a second call does nothing until
    // UnlockCraftingResources clears it.
    _lockedCraftingResources = true;
    if (const auto cost = ReservedCost()) {
        for (const auto& entry : cost->Resources)
            store.Lock(entry);
    }
}

void CraftingRuntimeData::UnlockCraftingResources(PlayerResources& store, bool justSwitchBool) {
    if (!_lockedCraftingResources) return;
    _lockedCraftingResources = false;
    if (justSwitchBool) return;
    // The cost is worked out again from the planned job, so the release must come before that job
    // is replaced or cleared; otherwise other amounts would be unlocked than were locked.
    if (const auto cost = ReservedCost()) {
        for (const auto& entry : cost->Resources)
            store.Unlock(entry);
    }
}

std::optional<CraftingOperation> CraftingRuntimeData::ReservedCost() const {
    const auto action = PlannedCraftingActionData.PlannedCraftingAction;
    // Recycling does have a cost record in CostOfJob, but it is not paid up front, so nothing is
    // reserved for it.
    if (action == EPlannedCraftingAction::RECYCLE) return std::nullopt;
    return CostOfJob(PlannedCraftingActionData, action);
}

std::optional<CraftingOperation> CraftingRuntimeData::GetCurrentCraftingOperation() const {
    const auto action = PlannedCraftingActionData.PlannedCraftingAction;
    // This test comes before CostOfJob, so an unknown action such as 7 gives no cost here, while
    // in ReservedCost it throws.
    if (!ActionReservesResources(action)) return std::nullopt;
    return CostOfJob(PlannedCraftingActionData, action);
}

void CraftingData::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent, true);
    // These two are starting values only: the run state takes them over in ResetData, not here.
    _staticData._isActive = reader.Optional<bool>("_isActive", false);
    _staticData._isRepaired = reader.Optional<bool>("_isRepaired", false);
    _staticData.System.Load(reader, "_availableInCraftingDuringExpedition");
    reader.ReferenceList("_requiredItems", _staticData._requiredItems);
    LoadRecords(reader, "_requiredResources", _staticData._requiredResources);
    _staticData.DefaultBlockedPanel.Title.Term =
        reader.Optional<std::string>("_blockedPanelDefaultTitleTerm");
    _staticData.DefaultBlockedPanel.Description.Term =
        reader.Optional<std::string>("_blockedPanelDefaultDescriptionTerm");
}

std::string CraftingData::Serialize() const {
    const auto& data = _runtimeData;
    // The values are matched by position, so their order must follow the fields of
    // CraftingDataWrapper. Six bools and then three ints stand side by side, and swapping two of a
    // kind would still compile.
    CraftingDataWrapper record{data.IsActive,
                               data.IsRepaired,
                               data.IsPlanned,
                               data.IsOngoing,
                               data.ShouldReactivate,
                               data.IsFocusedByDesign,
                               data.CraftingLevel,
                               data.CraftingTotalTime,
                               data.CraftingCurrentTime,
                               data.BlockedPanel.Title,
                               data.BlockedPanel.Description,
                               RecordOf(data.PlannedCraftingActionData),
                               RecordOf(data.OngoingCraftingActionData)};
    return platform::json::ToJson(record);
}

bool CraftingData::ReadJob(const CraftingOperationWrapper& record, OngoingCraftingActionData& job,
                           std::string_view which) const {
    job = {};
    // The number is checked before the cast so that no value outside the enum reaches the switches
    // over actions: 4 (UPGRADE) passes, 5 and -1 are refused. NONE passes too.
    if (record.CraftingAction < 0 ||
        record.CraftingAction > static_cast<int>(EPlannedCraftingAction::UPGRADE)) {
        platform::Log::Warning("Workshop {0}: the {1} job has no crafting action {2}; it loads idle", Guid(),
                               which, record.CraftingAction);
        return false;
    }
    job.PlannedCraftingAction = static_cast<EPlannedCraftingAction>(record.CraftingAction);
    // The item id wins when both ids are filled, so a job read here never has both an item and a
    // system.
    const bool byItem = !record.ItemID.empty();
    const std::string& id = byItem ? record.ItemID : record.SystemID;
    auto* found = _saveEvent ? _saveEvent->FindReferenceObjectByID(id) : nullptr;
    // The casts also check the kind: an id that belongs to another kind of object gives null, just
    // like an unknown id.
    job.Item = byItem ? dynamic_cast<IItem*>(found) : nullptr;
    job.System = byItem ? nullptr : dynamic_cast<ShipSystem*>(found);
    if (job.NamesTarget()) return true;
    platform::Log::Warning("Workshop {0}: the {1} job names '{2}', which is no known {3}; it loads idle",
                           Guid(), which, id, byItem ? "item" : "ship system");
    // The action was already stored above, so the whole job is cleared again to leave no action
    // without a target.
    job = {};
    return false;
}

void CraftingData::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<CraftingDataWrapper>(jsonData);
    auto& data = _runtimeData;
    data.IsActive = record.IsActive;
    data.IsRepaired = record.IsRepaired;
    data.IsPlanned = record.IsPlanned;
    data.IsOngoing = record.IsOngoing;
    data.ShouldReactivate = record.ShouldReactive;
    data.IsFocusedByDesign = record.IsFocusedByDesign;
    data.CraftingLevel = record.CraftingLevel;
    data.CraftingTotalTime = record.CraftingTotalTime;
    data.CraftingCurrentTime = record.CraftingCurrentTime;
    data.BlockedPanel = {record.BlockedPanelTitleTerm, record.BlockedPanelDescriptionTerm};
    // Both jobs are cleared first, because a record whose flag is off is not read and would
    // otherwise leave the earlier job in place.
    data.PlannedCraftingActionData = {};
    data.OngoingCraftingActionData = {};
    if (data.IsPlanned)
        data.IsPlanned = ReadJob(record.PlannedAction, data.PlannedCraftingActionData, "planned");
    if (data.IsOngoing && !ReadJob(record.OngoingAction, data.OngoingCraftingActionData, "ongoing")) {
        data.IsOngoing = false;
        // The times belong to the dropped job. SetCraftingActionEvent does not reset the current
        // time, so a leftover value would shorten the next job.
        data.CraftingTotalTime = 0;
        data.CraftingCurrentTime = 0;
    }
}

void CraftingData::ResetData() {
    // Replacing the whole object also clears both jobs, the times and the reserved mark, and puts
    // the level back to 1.
    _runtimeData = CraftingRuntimeData();
    _runtimeData.IsActive = _staticData._isActive;
    _runtimeData.IsRepaired = _staticData._isRepaired;
}

} // namespace quelvar
