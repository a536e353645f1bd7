#pragma once

#include "platform/json/JsonRecord.h"
#include "platform/l10n/LocalizedString.h"
#include "survival/crafting/CraftingJob.h"
#include "survival/items/GameResource.h"
#include "survival/systems/ShipSystem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class IItem;
class PlayerResources;

// A job as the save names it: the item by item id, the system by Id.
struct CraftingOperationWrapper {
    int CraftingAction = 0;
    std::string ItemID;
    std::string SystemID;

    QUELVAR_JSON_RECORD(CraftingOperationWrapper, CraftingAction, ItemID, SystemID)
};

struct CraftingDataWrapper {
    bool IsActive = false;
    bool IsRepaired = false;
    bool IsPlanned = false;
    bool IsOngoing = false;
    bool ShouldReactive = false;
    bool IsFocusedByDesign = false;
    int CraftingLevel = 1;
    int CraftingTotalTime = 0;
    int CraftingCurrentTime = 0;
    platform::LocalizedString BlockedPanelTitleTerm;
    platform::LocalizedString BlockedPanelDescriptionTerm;
    CraftingOperationWrapper PlannedAction;
    CraftingOperationWrapper OngoingAction;

    QUELVAR_JSON_RECORD(CraftingDataWrapper, IsActive, IsRepaired, IsPlanned, IsOngoing, ShouldReactive,
                        IsFocusedByDesign, CraftingLevel, CraftingTotalTime, CraftingCurrentTime,
                        BlockedPanelTitleTerm, BlockedPanelDescriptionTerm, PlannedAction, OngoingAction)
};

struct CraftingStaticData {
    bool _isActive = false;
    bool _isRepaired = false;
    ShipSystemSettings System;
    std::vector<IItem*> _requiredItems;
    std::vector<GameResource> _requiredResources;
    BlockedPanelTerms DefaultBlockedPanel;
};

// The workshop's run state: the day's planned job and the job in progress.
class CraftingRuntimeData {
public:
    bool IsActive = false;
    bool IsRepaired = false;
    bool IsPlanned = false;
    bool IsOngoing = false;
    bool ShouldReactivate = false;
    bool IsFocusedByDesign = false;
    quelvar::OngoingCraftingActionData PlannedCraftingActionData;
    quelvar::OngoingCraftingActionData OngoingCraftingActionData;
    int CraftingLevel = 1;
    int CraftingTotalTime = 0;
    int CraftingCurrentTime = 0;
    BlockedPanelTerms BlockedPanel;

    bool AreResourcesLocked() const { return _lockedCraftingResources; }
    // Reserves the planned job's cost once; an entry the store cannot cover stays unreserved.
    void LockCraftingResources(PlayerResources& store);
    // Releases it; with justSwitchBool only the reserved mark goes.
    void UnlockCraftingResources(PlayerResources& store, bool justSwitchBool);
    // The planned job's cost as the screen prices it: none for NONE and RECYCLE.
    std::optional<CraftingOperation> GetCurrentCraftingOperation() const;

private:
    // The cost the reservation covers; out_of_range for an unknown action.
    std::optional<CraftingOperation> ReservedCost() const;

    bool _lockedCraftingResources = false;
};

// The workshop, a ship system in which the crew crafts, recycles, repairs and upgrades.
class CraftingData final : public ShipSystem {
public:
    static constexpr std::string_view SYSTEM_ID = "system_crafting";

    void Load(platform::AssetReader& reader) override;

    const CraftingStaticData& StaticData() const { return _staticData; }
    const CraftingRuntimeData& RuntimeData() const { return _runtimeData; }
    CraftingRuntimeData& RuntimeData() { return _runtimeData; }

    void SetDisabledReason(const platform::LocalizedString& title,
                           const platform::LocalizedString& reason) override {
        _runtimeData.BlockedPanel.Set(title, reason, _staticData.DefaultBlockedPanel);
    }
    bool IsFocusedByDesign() const override { return _runtimeData.IsFocusedByDesign; }

    std::string Serialize() const override;
    // A job whose target the save names but the game no longer knows loads idle.
    void Deserialize(const std::string& jsonData) override;
    void ResetData() override;

protected:
    const ShipSystemSettings& Settings() const override { return _staticData.System; }
    int& LevelField() override { return _runtimeData.CraftingLevel; }
    bool& ActiveField() override { return _runtimeData.IsActive; }

private:
    // False when the record names a target that is unknown or of the wrong kind.
    bool ReadJob(const CraftingOperationWrapper& record, OngoingCraftingActionData& job,
                 std::string_view which) const;

    CraftingStaticData _staticData;
    CraftingRuntimeData _runtimeData;
};

} // namespace quelvar
