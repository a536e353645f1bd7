/*
 * Turns a statistics row's settings into the text shown at the end of a game. Load reads from the
 * asset which figure a row shows, and StatValue works it out at each call, either from graph
 * variables or from the current StatsManager, so nothing is cached here. Figures with a total come
 * out as "first/second", the others as one number. The set's Load reads the rows and the headings
 * that go with them.
 */
#include "outcomes/stats/EndGameStat.h"

#include "graph/events/ExpeditionManagerService.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/assets/AssetReader.h"
#include "survival/decks/PlanetDeck.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace quelvar {

namespace {

// Upper bound for the check in Load. It relies on NoDecisions having the highest number, 13, so a
// value type numbered above it has to take its place here.
constexpr int32_t LAST_VALUE_TYPE = static_cast<int32_t>(EndGameStatValueType::NoDecisions);

std::string Ratio(int first, int second) {
    return fmt::format("{0}/{1}", first, second);
}

int ValueOf(const GlobalIntVariable* variable) {
    return variable ? variable->Value : 0;
}

// The newest destinations count out of the current planet's destinations; 0 in space.
std::string LocationsDiscovered(const StatsManager& stats) {
    // Entries are in the order they were added, so back() holds the latest count. With a latest
    // count of 4 on a planet of 12 destinations the text is "4/12"; with no entries and no planet
    // it is "0/0".
    const auto& entries = stats.AvailableDestinationsStatsEntries();
    auto* expeditions = ExpeditionManagerService::Find();
    const auto* planet = expeditions ? expeditions->GetPlanet() : nullptr;
    return Ratio(entries.empty() ? 0 : entries.back().AvailableDestinations,
                 planet ? static_cast<int>(planet->Destinations().size()) : 0);
}

} // namespace

void EndGameStat::Load(platform::AssetReader& reader) {
    _statName.Term = reader.Optional<std::string>("_statName");
    const auto type = reader.Optional<int32_t>("_valueType", 0);
    // The number is checked before the cast, so that no value outside the enum reaches the switch
    // in StatValue. A 14 is reported, and _valueType is not assigned from it.
    if (type < 0 || type > LAST_VALUE_TYPE)
        reader.Error("_valueType", fmt::format("must be 0 to {0}", LAST_VALUE_TYPE));
    else
        _valueType = static_cast<EndGameStatValueType>(type);
    reader.Reference("_firstValueVariable", _firstValueVariable);
    reader.Reference("_secondValueVariable", _secondValueVariable);
    _usesSecondValueVariable = reader.Optional<bool>("_usesSecondValueVariable");
}

std::string EndGameStat::StatValue() const {
    using T = EndGameStatValueType;
    // Variables are handled before the journal is looked up, so these rows have a value even
    // without a StatsManager. A missing variable counts as 0.
    if (_valueType == T::Variable) {
        if (!_usesSecondValueVariable) return std::to_string(ValueOf(_firstValueVariable));
        return Ratio(ValueOf(_firstValueVariable), ValueOf(_secondValueVariable));
    }
    const auto* stats = StatsManager::Instance();
    if (!stats) return {};
    switch (_valueType) {
    case T::SoupConsumed:
        // Soup and water are floats, since rations are multiplied by a ratio. The format gives
        // 1.25 as "1.25", where std::to_string would pad it to "1.250000".
        return fmt::format("{0}", stats->GetSoupConsumedStat());
    case T::WaterConsumed:
        return fmt::format("{0}", stats->GetWaterConsumedStat());
    case T::MedkitsUsed:
        return std::to_string(stats->GetMedkitsUsedStat());
    case T::SockPuppetsUsed:
        return std::to_string(stats->GetSockPuppetsUsedStat());
    case T::SuccessfulExpeditions:
        return Ratio(stats->GetSuccessfulExpeditionCountStat(), stats->GetExpeditionCountStat());
    case T::LocationsDiscovered:
        return LocationsDiscovered(*stats);
    case T::ItemsCollectedOnExpeditions:
        return std::to_string(stats->GetItemsCollectedOnExpeditionsCountStat());
    case T::ItemsCrafted:
        return std::to_string(stats->GetItemsCraftedCountStat());
    case T::ItemsUpgraded:
        return std::to_string(stats->GetItemsUpgradedCountStat());
    case T::ItemsRecycled:
        return std::to_string(stats->GetItemsRecycledCountStat());
    case T::DaysSurvived:
        return std::to_string(stats->GetDaysSurvivedStat());
    case T::YesDecisions:
        return std::to_string(stats->GetYesDecisionCountStat());
    case T::NoDecisions:
        return std::to_string(stats->GetNoDecisionCountStat());
    case T::Variable:
        break;
    }
    return {};
}

void EndGameStatSet::Load(platform::AssetReader& reader) {
    reader.ReferenceList("_endGameStats", _endGameStats);
    if (_endGameStats.size() > STAT_COUNT)
        reader.Error("_endGameStats", fmt::format("holds more than {0} statistics", STAT_COUNT));
    const auto sections = reader.Optional<std::vector<std::string>>("_sectionNames");
    if (sections.size() > SECTION_COUNT)
        reader.Error("_sectionNames", fmt::format("holds more than {0} headings", SECTION_COUNT));
    // The smaller of the two sizes keeps the writes inside the fixed array when too many headings
    // are given; with fewer, the remaining headings keep their defaults.
    for (size_t i = 0; i < std::min(sections.size(), SECTION_COUNT); ++i)
        _sectionNames[i].Term = sections[i];
}

} // namespace quelvar
