/*
 * Moves the workshop's single job through the nights. SetCraftingActionEvent turns the planned job
 * into the ongoing one and takes payment, FinishCrafting counts nights and schedules the result
 * event, and Interrupt ends an item job early. All of them work on the run state inside
 * CraftingData, where IsOngoing, the job and both times have to change together. The static
 * functions go through one shared instance, which the graph nodes reach by way of a service.
 */
#include "survival/crafting/CraftingManager.h"

#include "graph/events/QuelvarEvent.h"
#include "graph/runtime/CraftingManagerService.h"
#include "platform/errors/EngineException.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "survival/crafting/CraftingData.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/IItem.h"
#include "survival/items/PlayerResources.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/scheduler/Scheduler.h"
#include "survival/stats/StatsRecorder.h"

#include <stdexcept>
#include <string>

namespace quelvar {

namespace {

using OnEndOfDay = EndOfDayListenerList::OnEndOfDay;
constexpr const char* SYSTEM_NAME = "CraftingManager";

// The item nodes reach the workshop through this seam.
class WorkshopSeam final : public ICraftingManagerService {
public:
    bool IsCraftingOngoing() const override { return CraftingManager::IsCraftingOngoing(); }
    bool InterruptCraftingIfOngoing(IItem& item) override {
        return CraftingManager::InterruptCraftingIfOngoing(item);
    }
    EPlannedCraftingAction GetInterruptedOperation() const override {
        return CraftingManager::GetInterruptedOperation();
    }
};

WorkshopSeam& Seam() {
    // The same object is installed and uninstalled, and as a local static it outlives every
    // manager.
    static WorkshopSeam seam;
    return seam;
}

int DrawLength(const CraftingOperation& cost) {
    // Equal or reversed bounds skip the draw: 3 and 3 give 3, and so do 3 and 0.
    return cost.MaxDays <= cost.MinDays ? cost.MinDays : platform::Random::Range(cost.MinDays, cost.MaxDays);
}

// A crafted consumable was never locked.
bool ItemWasLocked(const OngoingCraftingActionData& job) {
    // A failed cast means any other item, which counts as locked. A null item would count as well,
    // so the caller tests the pointer first.
    return !(dynamic_cast<const ConsumableRemedium*>(job.Item) &&
             job.PlannedCraftingAction != EPlannedCraftingAction::RECYCLE);
}

} // namespace

void CraftingManager::CustomAwake() {
    // The first manager stays in use while it lives. A later one doesn't take its place, but still
    // registers its own steps below.
    if (!_instance.Get()) {
        _instance = this;
        CraftingManagerService::Install(Seam(), LifetimeToken());
    }
    RegisterSteps();
}

void CraftingManager::CustomTeardown() {
    UnregisterSteps();
    // Only the manager in use removes the service, so tearing down a second one leaves the first
    // reachable.
    if (Instance() == this) CraftingManagerService::Uninstall(Seam());
}

void CraftingManager::RegisterSteps() {
    // Both window callbacks must be alive, or no step is registered at all and jobs neither start
    // nor advance at night.
    if (!_links.EndOfDay || !HasWindow()) return;
    auto& pipeline = *_links.EndOfDay;
    const auto layer = EndOfDayListenerList::PRE_EVENTS_SYSTEM_LAYER;
    pipeline.RegisterOnEndOfDay(OnEndOfDay::Bind<&CraftingManager::SetCraftingActionEvent>(*this), layer,
                                SET_CRAFTING_ACTION_PRIORITY, SYSTEM_NAME);
    pipeline.RegisterOnEndOfDay(_links.RepairCrafting, layer, REPAIR_CRAFTING_PRIORITY, SYSTEM_NAME);
    pipeline.RegisterOnEndOfDay(OnEndOfDay::Bind<&CraftingManager::FinishCrafting>(*this), layer,
                                FINISH_CRAFTING_PRIORITY, SYSTEM_NAME);
    pipeline.RegisterOnEndOfDay(_links.ResetCraftingView, EndOfDayListenerList::RESET_LAYER,
                                RESET_LISTENER_LIST_PRIORITY, SYSTEM_NAME);
    _registered = true;
}

void CraftingManager::UnregisterSteps() {
    // The flag also guards the pipeline pointer, which was checked before the flag was set. Each
    // removal has to name the same callback and layer as its registration.
    if (!_registered) return;
    auto& pipeline = *_links.EndOfDay;
    const auto layer = EndOfDayListenerList::PRE_EVENTS_SYSTEM_LAYER;
    pipeline.UnregisterOnEndOfDay(OnEndOfDay::Bind<&CraftingManager::SetCraftingActionEvent>(*this), layer);
    pipeline.UnregisterOnEndOfDay(_links.RepairCrafting, layer);
    pipeline.UnregisterOnEndOfDay(OnEndOfDay::Bind<&CraftingManager::FinishCrafting>(*this), layer);
    pipeline.UnregisterOnEndOfDay(_links.ResetCraftingView, EndOfDayListenerList::RESET_LAYER);
    _registered = false;
}

CraftingManager& CraftingManager::Required(std::string_view operation) {
    auto* manager = Instance();
    // The workshop is checked here as well, so callers may dereference it without a test of their
    // own.
    if (!manager || !manager->_links.Workshop)
        throw platform::EngineException("No CraftingManager in scene for " + std::string(operation));
    return *manager;
}

bool CraftingManager::IsCraftingOngoing() {
    return GetCraftingSystem().RuntimeData().IsOngoing;
}

CraftingData& CraftingManager::GetCraftingSystem() {
    return *Required("GetCraftingSystem")._links.Workshop;
}

EPlannedCraftingAction CraftingManager::GetInterruptedOperation() {
    return Required("GetInterruptedOperation")._interruptedCraftingOperation;
}

bool CraftingManager::InterruptCraftingIfOngoing(const IItem& item) {
    auto* manager = Instance();
    if (!manager || !manager->_links.Workshop) return false;
    const auto& data = manager->_links.Workshop->RuntimeData();
    // Items are compared by address, so an equal item that is another object doesn't stop the job.
    if (!data.IsOngoing || data.OngoingCraftingActionData.Item != &item) return false;
    manager->Interrupt();
    return true;
}

bool CraftingManager::InterruptCrafting() {
    auto* manager = Instance();
    if (!manager || !manager->_links.Workshop) return false;
    const auto& data = manager->_links.Workshop->RuntimeData();
    // A system upgrade has no item and can't be interrupted; the answer is then false and the
    // upgrade goes on.
    if (!data.IsOngoing || !data.OngoingCraftingActionData.Item) return false;
    manager->Interrupt();
    return true;
}

// Callers must have checked that a job is ongoing and has an item, since the item is dereferenced
// at once.
void CraftingManager::Interrupt() {
    auto& data = _links.Workshop->RuntimeData();
    IItem& item = *data.OngoingCraftingActionData.Item;
    // Kept before the job is cleared below, because GetInterruptedOperation is asked for it
    // afterwards.
    _interruptedCraftingOperation = data.OngoingCraftingActionData.PlannedCraftingAction;
    // Filed where tonight's or the next night's system events will still run,
    // with the item on the entry so that a save in between keeps it.
    if (auto* event = item.BaseStaticData().InterruptCraftingEvent(); event && _links.Scheduler) {
        _links.Scheduler->AddSystemEventWhereStillToRun(
            ScheduleEvent{event, {}, {ItemParameter{CRAFT_ITEM_PARAMETER, &item}}});
    }
    data.IsOngoing = false;
    data.CraftingTotalTime = 0;
    data.CraftingCurrentTime = 0;
    item.Unlock();
    data.OngoingCraftingActionData = {};
}

bool CraftingManager::IsShipSystemBeingUpgraded(const ShipSystem& system) {
    const auto* manager = Instance();
    if (!manager || !manager->_links.Workshop) return false;
    const auto& data = manager->_links.Workshop->RuntimeData();
    const auto& job = data.OngoingCraftingActionData;
    return data.IsOngoing && job.PlannedCraftingAction == EPlannedCraftingAction::UPGRADE &&
           job.System == &system;
}

int CraftingManager::GetTotalCraftingTimeForPlannedCrafting() {
    const auto* manager = Instance();
    // The planned flag is tested first because an idle job has the action NONE, for which the cost
    // lookup below throws.
    if (!manager || !manager->_links.Workshop || !manager->_links.Workshop->RuntimeData().IsPlanned) return 0;
    const auto cost = manager->GetCraftingOperationForPlannedCraftingAction(EPlannedCraftingAction::NONE);
    // The length is drawn only when the job starts, so the upper bound is given: 2 to 5 days
    // answers 5.
    return cost ? cost->MaxDays : 0;
}

std::optional<CraftingOperation>
CraftingManager::GetCraftingOperationForPlannedCraftingAction(EPlannedCraftingAction action) const {
    const auto& job = _links.Workshop->RuntimeData().PlannedCraftingActionData;
    // An action other than NONE prices the planned item or system for that action instead, without
    // changing the job.
    if (action == EPlannedCraftingAction::NONE) action = job.PlannedCraftingAction;
    if (action == EPlannedCraftingAction::NONE)
        throw std::out_of_range("plannedCraftingAction: the planned job has no crafting action");
    return CostOfJob(job, action);
}

QuelvarEvent* CraftingManager::GetCraftingActionEventForPlannedCraftingAction() const {
    // Reads the ongoing job, not the planned one. With no job in progress the action is NONE, and
    // ResultEventOfJob throws.
    return ResultEventOfJob(_links.Workshop->RuntimeData().OngoingCraftingActionData);
}

void CraftingManager::SetCraftingActionEvent() {
    auto& data = _links.Workshop->RuntimeData();
    if (!data.IsPlanned) return;
    const auto cost = GetCraftingOperationForPlannedCraftingAction(EPlannedCraftingAction::NONE);
    // Thrown before anything is changed, so the job stays planned and nothing is paid.
    if (!cost) throw platform::EngineException("The planned crafting job has no cost to start with");
    // Drawn once and stored, so the length stays fixed for the whole job and is kept by a save.
    data.CraftingTotalTime = DrawLength(*cost);
    if (data.PlannedCraftingActionData.PlannedCraftingAction != EPlannedCraftingAction::RECYCLE &&
        _links.AvailableResources)
        _links.AvailableResources->PayCraftingCost(cost->Resources);
    // The copy must come before the planned job is cleared, and the cost above had to be read from
    // it while it was still there.
    data.OngoingCraftingActionData = data.PlannedCraftingActionData.Clone();
    data.PlannedCraftingActionData = {};
    data.IsPlanned = false;
    data.IsOngoing = true;
}

void CraftingManager::FinishCrafting() {
    auto& data = _links.Workshop->RuntimeData();
    if (!data.IsOngoing) return;
    // With a total of 3, two calls raise the time from 0 to 2 and the third finishes the job. A
    // total of 1 or 0 finishes on the first call.
    if (data.CraftingCurrentTime < data.CraftingTotalTime - 1) {
        ++data.CraftingCurrentTime;
        return;
    }
    // A copy, so that the item, the action and the statistics remain usable whatever happens to
    // the run state below.
    const auto job = data.OngoingCraftingActionData;
    // A job without a result event still ends normally; only the scheduling is skipped.
    if (auto* event = ResultEventOfJob(job); event && _links.Scheduler) {
        std::vector<ItemParameter> items;
        // The entry hands the item to the event before it runs.
        if (job.Item) items.push_back({CRAFT_ITEM_PARAMETER, job.Item});
        _links.Scheduler->ScheduleEvent(*event, 0, 0, std::move(items), {}, false, false);
    }
    data.IsOngoing = false;
    data.CraftingTotalTime = 0;
    data.CraftingCurrentTime = 0;
    if (job.Item && ItemWasLocked(job)) job.Item->Unlock();
    AddStatistics(job);
    data.OngoingCraftingActionData = {};
    SetDisplayPaperActive(false);
}

void CraftingManager::AddStatistics(const OngoingCraftingActionData& job) const {
    auto* stats = StatsRecorder::Find();
    if (!stats) return;
    if (job.Item) {
        CraftingStatsEntry entry;
        entry.Action = job.PlannedCraftingAction;
        entry.CraftedItemId = job.Item->ItemId();
        entry.CraftedItemLevel = job.Item->BaseRuntimeData().Level();
        stats->AddCraftingStatsEntry(std::move(entry));
    } else if (job.System) {
        ShipSystemUpgradeStatsEntry entry;
        entry.Action = job.PlannedCraftingAction;
        entry.ShipSystemId = job.System->Id();
        // A system is recorded one level above its current one, so a system at level 2 is filed as
        // 3, whereas an item is filed with the level it has now.
        entry.SystemLevel = job.System->SystemLevel() + 1;
        stats->AddSystemUpgradeStatsEntry(std::move(entry));
    }
}

void CraftingManager::SetDisplayPaperActive(bool active) const {
    // The paper is held weakly, so nothing happens once it is gone.
    if (auto* paper = _links.CraftingDisplayPaper.Get()) paper->SetActive(active);
}

} // namespace quelvar
