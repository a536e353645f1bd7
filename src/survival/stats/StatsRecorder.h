#pragma once

#include "graph/runtime/SceneService.h"
#include "survival/stats/StatsEntry.h"

#include <string>
#include <string_view>

namespace quelvar {

// What the survival model records of a run: journal entries, which the
// journal stamps with the day, and lifetime counters and lists, which it
// gates. The run's journal installs itself; a scene without one records nothing.
class IStatsRecorder {
public:
    static constexpr std::string_view MANAGER_NAME = "stats manager";

    virtual ~IStatsRecorder() = default;

    virtual void AddCharacterStatusChangeStatsEntry(CharacterStatusChangeStatsEntry entry) = 0;
    virtual void AddAvailableDestinationsChangeStatsEntry(AvailableDestinationsChangeStatsEntry entry) = 0;
    virtual void AddExpeditionStatsEntry(ExpeditionStatsEntry entry) = 0;
    virtual void AddCraftingStatsEntry(CraftingStatsEntry entry) = 0;
    virtual void AddSystemUpgradeStatsEntry(ShipSystemUpgradeStatsEntry entry) = 0;
    virtual void AddNeedStatsEntry(NeedStatsEntry entry) = 0;
    virtual void AddRationingStatsEntry(RationingStatsEntry entry) = 0;
    virtual void AddGlobalData(std::string_view key, int amount) = 0;
    virtual void AddGlobalDataToList(std::string_view key, const std::string& value) = 0;
};

using StatsRecorder = SceneService<IStatsRecorder>;

} // namespace quelvar
