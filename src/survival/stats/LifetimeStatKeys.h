/*
 * Defines the string keys of the lifetime statistics and a constexpr table that describes each of
 * them. Code that records a figure passes one of the named constants as the key, while code that
 * has to go through all the figures can walk KEYS instead of repeating the names. A key is either
 * a counter or a list, and the table is where that is stated. Adding a key takes both a constant
 * and a row, because nothing derives one from the other.
 */
#pragma once

#include <array>
#include <string_view>

namespace quelvar {

// The names of the lifetime counters and lists: the survival model counts
// into them, the lifetime figures keep them.
struct LifetimeStatKeys {
    // The views point at string literals, so they stay valid for the whole run and can be stored
    // without copying. The text is the key itself: renaming a constant changes nothing at run
    // time, while editing its string makes a different key.
    static constexpr std::string_view SURVIVED_DAYS = "SurvivedDays";
    static constexpr std::string_view CRAFTED_ITEMS = "CraftedItems";
    static constexpr std::string_view RECYCLED_ITEMS = "RecycledItems";
    static constexpr std::string_view REPAIRED_ITEMS = "RepairedItems";
    // The text is not always the constant's name in another case: this one is "EatenSoupRations",
    // and TEST_MADE below is "TestsMade". Use the constant rather than building the string.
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
    // A counter, unlike SCAVENGED_ITEMS_IDS, which is a list with a similar name.
    static constexpr std::string_view SCAVENGED_ITEMS = "ScavengedItems";
    static constexpr std::string_view SUCCESSFUL_EVACUATIONS = "SuccessfulEvacuations";
    static constexpr std::string_view TOTAL_TRY_EVACUATIONS = "TotalTryEvacuations";
    static constexpr std::string_view TOTAL_CHARACTERS_DEAD_ON_SCAVENGE = "TotalCharactersDeadOnScavenge";
    static constexpr std::string_view DAYS_IN_SPACE = "DaysInSpace";
    static constexpr std::string_view DAYS_ON_PLANET1 = "DaysOnPlanet1";
    static constexpr std::string_view DAYS_ON_PLANET2 = "DaysOnPlanet2";
    static constexpr std::string_view DAYS_ON_PLANET3 = "DaysOnPlanet3";
    // A key of its own; nothing here adds it up from the three planet counters.
    static constexpr std::string_view DAYS_ON_ALL_PLANET = "DaysOnAllPlanet";
    static constexpr std::string_view UPGRADED_ITEMS = "UpgradedItems";
    static constexpr std::string_view UPGRADED_SYSTEMS = "UpgradedSystems";
    static constexpr std::string_view USED_MEDKIT = "UsedMedkit";
    static constexpr std::string_view DEAD_IN_SPACE = "DeadInSpace";
    static constexpr std::string_view SOULMATES_FOUNDED = "SoulmatesFounded";
    // The three discovered counters differ from the lists further down only by a suffix:
    // "Planet1_dst_discovered" is a number, "Planet1_dst" a list.
    static constexpr std::string_view PLANET1_DST_DISCOVERED = "Planet1_dst_discovered";
    static constexpr std::string_view PLANET2_DST_DISCOVERED = "Planet2_dst_discovered";
    static constexpr std::string_view PLANET3_DST_DISCOVERED = "Planet3_dst_discovered";

    // From here on the keys name lists. They take string values through
    // IStatsRecorder::AddGlobalDataToList, whereas the counters above take an int through
    // AddGlobalData.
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

    // Every lifetime key once, counters then lists in the save record's order, with
    // its place in the graph's lifetime-value node (the authored index), or -1.
    struct Key {
        // Refers to the same literal as the constant, so comparing it with a key compares the
        // text.
        std::string_view Name;
        // The kind has to be stored because the name does not reveal it: "SuccessfulEvacuations"
        // is a counter and "SpaceEndings" a list.
        bool IsList = false;
        // Not the row number. The two agree for rows 0 to 26 and then part, because keys without a
        // graph index sit in between: DAYS_IN_SPACE is row 27 with -1, while
        // PLANET1_DST_DISCOVERED is row 37 with index 27.
        int GraphIndex = -1;
    };
    // The size is written out, 40 counters and 13 lists, and has to grow with a new row or the
    // initializer no longer fits. Indices 0 to 36 are each used once and the other 16 rows hold
    // -1. Inserting a row must leave the existing indices as they are, since they are authored
    // values and not positions. The constants and Key have to be declared above this table,
    // because its initializer uses them.
    static constexpr std::array<Key, 53> KEYS{{
        {SURVIVED_DAYS, false, 0},
        {CRAFTED_ITEMS, false, 1},
        {RECYCLED_ITEMS, false, 2},
        {REPAIRED_ITEMS, false, 3},
        {EATEN_SOUP, false, 4},
        {USED_SOCK_PUPPETS, false, 5},
        {CRAFTED_SOCK_PUPPETS, false, 6},
        {EXPEDITIONS_MADE, false, 7},
        {EXPEDITIONS_SUCCESSFUL, false, 8},
        {ITEMS_COLLECTED_ON_EXPEDITIONS, false, 9},
        {ITEMS_COLLECTED_IN_SCAVENGE_MODE, false, 10},
        {CHARACTER_PERISHED_IN_SURVIVAL_MODE, false, 11},
        {TEST_MADE, false, 12},
        {TEST_PASSED, false, 13},
        {TEST_CREW_MADE, false, 14},
        {TEST_CREW_PASSED, false, 15},
        {TEST_STRENGTH_MADE, false, 16},
        {TEST_STRENGTH_PASSED, false, 17},
        {TEST_AGILITY_MADE, false, 18},
        {TEST_AGILITY_PASSED, false, 19},
        {TEST_WITS_MADE, false, 20},
        {TEST_WITS_PASSED, false, 21},
        {SCAVENGED_SOUPS, false, 22},
        {SCAVENGED_ITEMS, false, 23},
        {SUCCESSFUL_EVACUATIONS, false, 24},
        {TOTAL_TRY_EVACUATIONS, false, 25},
        {TOTAL_CHARACTERS_DEAD_ON_SCAVENGE, false, 26},
        {DAYS_IN_SPACE, false, -1},
        {DAYS_ON_PLANET1, false, -1},
        {DAYS_ON_PLANET2, false, -1},
        {DAYS_ON_PLANET3, false, -1},
        {DAYS_ON_ALL_PLANET, false, -1},
        {UPGRADED_ITEMS, false, -1},
        {UPGRADED_SYSTEMS, false, -1},
        {USED_MEDKIT, false, -1},
        {DEAD_IN_SPACE, false, -1},
        {SOULMATES_FOUNDED, false, -1},
        {PLANET1_DST_DISCOVERED, false, 27},
        {PLANET2_DST_DISCOVERED, false, 28},
        {PLANET3_DST_DISCOVERED, false, 29},
        {SCAVENGED_ITEMS_IDS, true, 30},
        {UNIQUE_UPGRADED_ITEM_LIST, true, 31},
        {UNIQUE_UPGRADED_SYSTEM_LIST, true, 32},
        {PLANET1_DST_LIST, true, -1},
        {PLANET2_DST_LIST, true, -1},
        {PLANET3_DST_LIST, true, -1},
        {PLANET1_ENDINGS, true, -1},
        {PLANET2_ENDINGS, true, -1},
        {PLANET3_ENDINGS, true, -1},
        {SPACE_ENDINGS, true, 33},
        {PELLRIK_ENDINGS, true, 34},
        {TOVIN_ENDINGS, true, 35},
        {PIPKIN_ENDINGS, true, 36},
    }};
};

} // namespace quelvar
