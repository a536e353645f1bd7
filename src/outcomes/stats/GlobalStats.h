#pragma once

#include "core/base/GuidPrefixes.h"
#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "platform/json/JsonRecord.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quelvar {

class SaveEvent;

// One counter or list of the lifetime save record.
struct StatsWrapper {
    std::string Key;
    int Value = 0;
    bool IsList = false;
    std::vector<std::string> List;

    QUELVAR_JSON_RECORD(StatsWrapper, Key, Value, IsList, List)
};

struct GlobalStatsWrapper {
    std::vector<StatsWrapper> Data;

    QUELVAR_JSON_RECORD(GlobalStatsWrapper, Data)
};

// Counters and lists that outlive single runs, saved in the global-data file.
// Changes come through the run journal's gate, so tutorial and mission runs
// leave them alone.
class GlobalStats : public TZAsset, public ISaveable {
public:
    static constexpr std::string_view SURVIVED_DAYS = "SurvivedDays";
    static constexpr std::string_view CRAFTED_ITEMS = "CraftedItems";
    static constexpr std::string_view RECYCLED_ITEMS = "RecycledItems";
    static constexpr std::string_view REPAIRED_ITEMS = "RepairedItems";
    static constexpr std::string_view EATEN_SOUP = "EatenSoupRations";
    static constexpr std::string_view USED_SOCK_PUPPETS = "UsedSockPuppets";
    static constexpr std::string_view CRAFTED_SOCK_PUPPETS = "CraftedSockPuppets";
    static constexpr std::string_view EXPEDITIONS_MADE = "ExpeditionsMade";
    static constexpr std::string_view EXPEDITIONS_SUCCESSFUL = "ExpeditionsSuccessful";
    static constexpr std::string_view ITEMS_COLLECTED_ON_EXPEDITIONS = "ItemsCollectedOnExpeditions";
    static constexpr std::string_view ITEMS_COLLECTED_IN_SCAVENGE_MODE = "ItemsCollectedInScavengeMode";
    static constexpr std::string_view CHARACTER_PERISHED_IN_SURVIVAL_MODE =
        "CharactersPerishedInSurvivalMode";
    static constexpr std::string_view TEST_MADE = "TestsMade";
    static constexpr std::string_view TEST_PASSED = "TestsPassed";
    static constexpr std::string_view TEST_CREW_MADE = "TestsCrewMade";
    static constexpr std::string_view TEST_CREW_PASSED = "TestsCrewPassed";
    static constexpr std::string_view TEST_STRENGTH_MADE = "TestsStrengthMade";
    static constexpr std::string_view TEST_STRENGTH_PASSED = "TestsStrengthPassed";
    static constexpr std::string_view TEST_AGILITY_MADE = "TestsAgilityMade";
    static constexpr std::string_view TEST_AGILITY_PASSED = "TestsAgilityPassed";
    static constexpr std::string_view TEST_WITS_MADE = "TestsWitsMade";
    static constexpr std::string_view TEST_WITS_PASSED = "TestsWitsPassed";
    static constexpr std::string_view SCAVENGED_SOUPS = "ScavengedSoups";
    static constexpr std::string_view SCAVENGED_ITEMS = "ScavengedItems";
    static constexpr std::string_view SUCCESSFUL_EVACUATIONS = "SuccessfulEvacuations";
    static constexpr std::string_view TOTAL_TRY_EVACUATIONS = "TotalTryEvacuations";
    static constexpr std::string_view TOTAL_CHARACTERS_DEAD_ON_SCAVENGE = "TotalCharactersDeadOnScavenge";
    static constexpr std::string_view DAYS_IN_SPACE = "DaysInSpace";
    static constexpr std::string_view DAYS_ON_PLANET1 = "DaysOnPlanet1";
    static constexpr std::string_view DAYS_ON_PLANET2 = "DaysOnPlanet2";
    static constexpr std::string_view DAYS_ON_PLANET3 = "DaysOnPlanet3";
    static constexpr std::string_view DAYS_ON_ALL_PLANET = "DaysOnAllPlanet";
    static constexpr std::string_view UPGRADED_ITEMS = "UpgradedItems";
    static constexpr std::string_view UPGRADED_SYSTEMS = "UpgradedSystems";
    static constexpr std::string_view USED_MEDKIT = "UsedMedkit";
    static constexpr std::string_view DEAD_IN_SPACE = "DeadInSpace";
    static constexpr std::string_view SOULMATES_FOUNDED = "SoulmatesFounded";
    static constexpr std::string_view PLANET1_DST_DISCOVERED = "Planet1_dst_discovered";
    static constexpr std::string_view PLANET2_DST_DISCOVERED = "Planet2_dst_discovered";
    static constexpr std::string_view PLANET3_DST_DISCOVERED = "Planet3_dst_discovered";

    static constexpr std::string_view SCAVENGED_ITEMS_IDS = "ScavengedItemsIDs";
    static constexpr std::string_view UNIQUE_UPGRADED_ITEM_LIST = "UniqueUpgradedItemList";
    static constexpr std::string_view UNIQUE_UPGRADED_SYSTEM_LIST = "UniqueUpgradedSystemList";
    static constexpr std::string_view PLANET1_DST_LIST = "Planet1_dst";
    static constexpr std::string_view PLANET2_DST_LIST = "Planet2_dst";
    static constexpr std::string_view PLANET3_DST_LIST = "Planet3_dst";
    static constexpr std::string_view PLANET1_ENDINGS = "Planet1Endings";
    static constexpr std::string_view PLANET2_ENDINGS = "Planet2Endings";
    static constexpr std::string_view PLANET3_ENDINGS = "Planet3Endings";
    static constexpr std::string_view SPACE_ENDINGS = "SpaceEndings";
    static constexpr std::string_view PELLRIK_ENDINGS = "PellrikEndings";
    static constexpr std::string_view TOVIN_ENDINGS = "TovinEndings";
    static constexpr std::string_view PIPKIN_ENDINGS = "PipkinEndings";

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;
    std::string GuidPrefix() const override { return std::string(GuidPrefixes::GLOBAL_STATS); }

    // A list key gives its length; an unknown key is warned about and gives 0.
    int GetData(std::string_view key) const;
    // An unknown key changes nothing.
    void AddData(std::string_view key, int amount);
    // Keeps no duplicates; throws EngineException for a key that is no list.
    void AddDataToList(std::string_view key, const std::string& value);
    void InitDictionary();

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override { InitDictionary(); }

private:
    void Clear();

    SaveEvent* _saveEvent = nullptr;
    // Kept in insertion order, which the save record follows.
    std::vector<std::pair<std::string, int>> _counters;
    std::vector<std::pair<std::string, std::vector<std::string>>> _lists;
};

} // namespace quelvar
