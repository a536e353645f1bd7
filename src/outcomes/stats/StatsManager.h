#pragma once

#include "core/base/TZBehaviour.h"
#include "core/save/ISaveable.h"
#include "outcomes/stats/JournalList.h"
#include "platform/lifetime/Weak.h"
#include "survival/stats/StatsEntry.h"
#include "survival/stats/StatsRecorder.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class GlobalBoolVariable;
class GlobalStats;
class SaveEvent;

// What the journal works with. The run's managers answer the day, the planet
// and the mission; a scene without them (the scavenge scene) leaves them
// empty, and its entries then keep day 0 in space, with the gate open.
struct StatsManagerLinks {
    GlobalStats* Global = nullptr;
    SaveEvent* Save = nullptr;
    GlobalBoolVariable* IsTutorial = nullptr;
    // The end-of-day manager's current day.
    std::function<int()> ActualDay;
    std::function<bool()> IsOnPlanet;
    // True while a mission other than the plain survival mission is current.
    std::function<bool()> IsMissionOngoing;
    // The survival data's current day.
    std::function<int()> SurvivalDay;
};

// The save record of one journal: its eleven lists.
struct StatsManagerRecord {
    std::vector<CharacterStatusChangeStatsEntry> CharacterStatusChangeStatsEntries;
    std::vector<ExpeditionStatsEntry> ExpeditionStatsEntries;
    std::vector<EventStatsEntry> EventStatsEntries;
    std::vector<ShipSystemUpgradeStatsEntry> SystemUpgradeStatsEntries;
    std::vector<CraftingStatsEntry> CraftingStatsEntries;
    std::vector<TestStatsEntry> TestStatsEntries;
    std::vector<NeedStatsEntry> NeedStatsEntries;
    std::vector<RationingStatsEntry> RationingStatsEntries;
    std::vector<ItemCollectedStatsEntry> ItemCollectedStatsEntries;
    std::vector<AvailableDestinationsChangeStatsEntry> AvailableDestintionsStatsEntries;
    std::vector<YesNoDecisionStatsEntry> YesNoDecisionsEntries;

    QUELVAR_JSON_RECORD(StatsManagerRecord, CharacterStatusChangeStatsEntries, ExpeditionStatsEntries,
                        EventStatsEntries, SystemUpgradeStatsEntries, CraftingStatsEntries, TestStatsEntries,
                        NeedStatsEntries, RationingStatsEntries, ItemCollectedStatsEntries,
                        AvailableDestintionsStatsEntries, YesNoDecisionsEntries)
};

// The journal of one run: entries stamped with the day, kept for the goal
// graphs and the end-of-game figures, and the gated way to the lifetime
// statistics.
class StatsManager : public TZBehaviour, public ISaveable, public IStatsRecorder {
public:
    static constexpr int MAX_SYSTEM_LEVEL = 3;
    static constexpr std::string_view STATS_MANAGER_ID = "MB_StatsManager_";

    StatsManager() : StatsManager(StatsManagerLinks{}) {}
    explicit StatsManager(StatsManagerLinks links);

    // The current journal, or none.
    static StatsManager* Instance() { return _instance.Get(); }

    void AddCharacterStatusChangeStatsEntry(CharacterStatusChangeStatsEntry entry) override;
    void AddAvailableDestinationsChangeStatsEntry(AvailableDestinationsChangeStatsEntry entry) override;
    void AddExpeditionStatsEntry(ExpeditionStatsEntry entry) override;
    void AddCraftingStatsEntry(CraftingStatsEntry entry) override;
    void AddSystemUpgradeStatsEntry(ShipSystemUpgradeStatsEntry entry) override;
    void AddEventStatsEntry(EventStatsEntry entry);
    void AddTestStatsEntry(TestStatsEntry entry);
    void AddNeedStatsEntry(NeedStatsEntry entry) override;
    void AddRationingStatsEntry(RationingStatsEntry entry) override;
    void AddItemCollectedStatsEntry(ItemCollectedStatsEntry entry);
    void AddYesNoDecisionStatsEntry(YesNoDecisionStatsEntry entry);
    // Lifetime counters only.
    void AddScavengeStats(const ScavengeEntry& entry);

    void AddDayToEntry(StatsEntry& entry) const;
    // Closed in tutorial and mission runs.
    bool CanAddToGlobalStat() const;
    void AddGlobalData(std::string_view key, int amount) override;
    void AddGlobalDataToList(std::string_view key, const std::string& value) override;
    int GetGlobalData(std::string_view key) const;

    const auto& CharacterStatusChangeStatsEntries() const { return *_statusChanges; }
    const auto& ExpeditionStatsEntries() const { return *_expeditions; }
    const auto& AvailableDestinationsStatsEntries() const { return _lists.AvailableDestintionsStatsEntries; }
    const auto& EventStatsEntries() const { return _lists.EventStatsEntries; }
    const auto& CraftingStatsEntries() const { return *_crafting; }
    const auto& SystemUpgradeEntries() const { return *_systemUpgrades; }
    const auto& TestStatsEntries() const { return *_tests; }
    // The lists that graphs read: the journal's own objects, the same at every
    // call and read-only to graphs.
    std::shared_ptr<JournalList<CharacterStatusChangeStatsEntry>> StatusChangeList() const {
        return _statusChanges;
    }
    std::shared_ptr<JournalList<ExpeditionStatsEntry>> ExpeditionList() const { return _expeditions; }
    std::shared_ptr<JournalList<CraftingStatsEntry>> CraftingList() const { return _crafting; }
    std::shared_ptr<JournalList<ShipSystemUpgradeStatsEntry>> SystemUpgradeList() const {
        return _systemUpgrades;
    }
    std::shared_ptr<JournalList<TestStatsEntry>> TestList() const { return _tests; }
    const auto& NeedStatsEntries() const { return _lists.NeedStatsEntries; }
    const auto& RationingStatsEntries() const { return _lists.RationingStatsEntries; }
    const auto& ItemCollectedStatsEntries() const { return _lists.ItemCollectedStatsEntries; }
    const auto& YesNoDecisionStatsEntries() const { return _lists.YesNoDecisionsEntries; }

    // 0, with a warning, when the item manager or its consumable is missing.
    float GetSoupConsumedStat() const;
    float GetWaterConsumedStat() const;
    int GetMedkitsUsedStat() const;
    int GetSockPuppetsUsedStat() const;
    int GetSuccessfulExpeditionCountStat() const;
    int GetExpeditionCountStat() const;
    int GetSuccessfulExpeditionsWithUniqueDestinationsCountStat() const;
    int GetItemsCollectedOnExpeditionsCountStat() const;
    int GetItemsCraftedCountStat() const;
    int GetItemsUpgradedCountStat() const;
    int GetItemsRecycledCountStat() const;
    int GetDaysSurvivedStat() const;
    int GetYesDecisionCountStat() const;
    int GetNoDecisionCountStat() const;

    std::string Serialize() const override;
    void AppendSerialized(SaveText& text) const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override;
    void ResetData() override;

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    // A list's entries' texts, joined: the lists only grow, so the first Count stay as saved.
    struct KeptListText {
        size_t Count = 0;
        std::string Text;
    };
    static constexpr size_t LIST_COUNT = 11;

    static inline platform::Weak<StatsManager> _instance;

    template <typename Entry> void Append(std::vector<Entry>& list, Entry entry);
    template <typename Entry> void Append(JournalList<Entry>& list, Entry entry);
    int CountRationed(std::string_view itemId) const;
    int CountCrafted(EPlannedCraftingAction action) const;

    StatsManagerLinks _links;
    // The six lists graphs never see; the other five's fields stay empty.
    StatsManagerRecord _lists;
    std::shared_ptr<JournalList<CharacterStatusChangeStatsEntry>> _statusChanges;
    std::shared_ptr<JournalList<ExpeditionStatsEntry>> _expeditions;
    std::shared_ptr<JournalList<CraftingStatsEntry>> _crafting;
    std::shared_ptr<JournalList<ShipSystemUpgradeStatsEntry>> _systemUpgrades;
    std::shared_ptr<JournalList<TestStatsEntry>> _tests;
    // In the record's order; a load drops them.
    mutable std::array<KeptListText, LIST_COUNT> _keptTexts;
};

} // namespace quelvar
