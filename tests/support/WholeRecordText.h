/*
 * Builds the complete save text of the event manager and of the statistics from what their getters
 * return. The first overload puts its JSON tree together by hand, the second fills a
 * StatsManagerRecord and serialises that. Neither changes the object it reads.
 */
#pragma once

#include "outcomes/stats/StatsManager.h"
#include "platform/json/JsonRecord.h"
#include "survival/events/QuelvarEventManager.h"

#include <string>
#include <type_traits>
#include <vector>

namespace quelvar::testing {

// What a save held before the day log and the journal kept their texts: the whole record,
// built as one tree from what they hold now.
inline std::string WholeRecordText(const QuelvarEventManager& manager) {
    // Made an array from the start, so that a manager without entries gives [] rather than null.
    platform::json::Json list = platform::json::Json::array();
    for (const auto& entry : manager.DayEventContentLists())
        list.push_back(entry.Save());
    platform::json::Json record;
    record["List"] = std::move(list);
    record["ReportCount"] = manager.ReportLastDayCounter();
    return platform::json::DumpCompact(record);
}

inline std::string WholeRecordText(const StatsManager& stats) {
    // Copies a list into the vector the record needs, whatever container it comes in. The decay
    // removes const and reference from the element type, which a vector cannot hold. An empty list
    // is fine, since decltype does not evaluate the dereference.
    const auto all = [](const auto& list) {
        using Entry = std::decay_t<decltype(*list.begin())>;
        return std::vector<Entry>(list.begin(), list.end());
    };
    StatsManagerRecord record;
    record.CharacterStatusChangeStatsEntries = all(stats.CharacterStatusChangeStatsEntries());
    record.ExpeditionStatsEntries = all(stats.ExpeditionStatsEntries());
    record.EventStatsEntries = stats.EventStatsEntries();
    record.SystemUpgradeStatsEntries = all(stats.SystemUpgradeEntries());
    record.CraftingStatsEntries = all(stats.CraftingStatsEntries());
    record.TestStatsEntries = all(stats.TestStatsEntries());
    record.NeedStatsEntries = stats.NeedStatsEntries();
    record.RationingStatsEntries = stats.RationingStatsEntries();
    record.ItemCollectedStatsEntries = stats.ItemCollectedStatsEntries();
    record.AvailableDestintionsStatsEntries = stats.AvailableDestinationsStatsEntries();
    record.YesNoDecisionsEntries = stats.YesNoDecisionStatsEntries();
    return platform::json::ToJson(record);
}

} // namespace quelvar::testing
