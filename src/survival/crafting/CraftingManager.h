#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Delegate.h"
#include "platform/lifetime/Weak.h"
#include "survival/crafting/CraftingJob.h"

#include <cstdint>
#include <optional>

namespace quelvar {

namespace platform {
class SceneObject;
}

class CraftingData;
class IItem;
class QuelvarEvent;
class EndOfDayListenerList;
class PlayerResources;
class Scheduler;
class ShipSystem;

struct CraftingManagerLinks {
    CraftingData* Workshop = nullptr;
    EndOfDayListenerList* EndOfDay = nullptr;
    quelvar::Scheduler* Scheduler = nullptr;
    PlayerResources* AvailableResources = nullptr;
    // The workshop window's two night steps; without a window none of the
    // manager's steps is registered.
    platform::Delegate<void()> RepairCrafting;
    platform::Delegate<void()> ResetCraftingView;
    // Shown while a job is in progress.
    platform::Weak<platform::SceneObject> CraftingDisplayPaper;
};

// Runs the workshop's jobs over the nights and answers the graphs' and
// screens' questions about them.
class CraftingManager : public TZBehaviour {
public:
    static constexpr int32_t SET_CRAFTING_ACTION_PRIORITY = 5;
    static constexpr int32_t REPAIR_CRAFTING_PRIORITY = 6;
    static constexpr int32_t FINISH_CRAFTING_PRIORITY = 7;
    static constexpr int32_t RESET_LISTENER_LIST_PRIORITY = 10;
    static constexpr const char* CRAFT_ITEM_PARAMETER = "CraftItem";

    explicit CraftingManager(CraftingManagerLinks links) : _links(std::move(links)) {}

    // The manager in use, or none.
    static CraftingManager* Instance() { return _instance.Get(); }
    // These throw EngineException without a manager in use.
    static bool IsCraftingOngoing();
    static CraftingData& GetCraftingSystem();
    static EPlannedCraftingAction GetInterruptedOperation();
    // False without a manager.
    static bool InterruptCraftingIfOngoing(const IItem& item);
    static bool InterruptCrafting();
    static bool IsShipSystemBeingUpgraded(const ShipSystem& system);
    // The planned job's longest length; 0 without a manager or a confirmed job.
    static int GetTotalCraftingTimeForPlannedCrafting();

    // Night steps.
    void SetCraftingActionEvent();
    void FinishCrafting();

    // NONE stands for the planned job's own action, which must not be NONE.
    std::optional<CraftingOperation>
    GetCraftingOperationForPlannedCraftingAction(EPlannedCraftingAction action) const;
    QuelvarEvent* GetCraftingActionEventForPlannedCraftingAction() const;

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    static inline platform::Weak<CraftingManager> _instance;

    static CraftingManager& Required(std::string_view operation);
    bool HasWindow() const { return _links.RepairCrafting.IsAlive() && _links.ResetCraftingView.IsAlive(); }
    void RegisterSteps();
    void UnregisterSteps();
    // Ends the job in progress on its item, whose interrupt event is filed.
    void Interrupt();
    void AddStatistics(const OngoingCraftingActionData& job) const;
    void SetDisplayPaperActive(bool active) const;

    CraftingManagerLinks _links;
    EPlannedCraftingAction _interruptedCraftingOperation = EPlannedCraftingAction::NONE;
    bool _registered = false;
};

} // namespace quelvar
