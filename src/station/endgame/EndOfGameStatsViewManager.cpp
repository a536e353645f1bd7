/*
 * Copies the day count and the current mission's statistics into fixed rows of labels. Each
 * refresh reads everything afresh, so it can be repeated.
 */
#include "station/endgame/EndOfGameStatsViewManager.h"

#include "outcomes/missions/Mission.h"
#include "outcomes/missions/MissionManager.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Label.h"
#include "survival/daycycle/SurvivalData.h"

#include <string>

namespace quelvar {

namespace {

// Returns null when any link from the mission manager to the statistic is missing. A set may be
// shorter than the panel: with two entries, index 2 gives null.
const EndGameStat* StatAt(size_t index) {
    auto* missions = MissionManager::Instance();
    const auto* mission = missions ? missions->GetCurrentMission() : nullptr;
    const auto* set = mission ? mission->StatSet() : nullptr;
    if (!set || index >= set->EndGameStats().size()) return nullptr;
    return set->EndGameStats()[index];
}

} // namespace

void EndOfGameStatsViewManager::Refresh() {
    auto* days = _settings.DayCountValueText.Get();
    if (_settings.UseDayCountValueText && days)
        days->Text = _settings.Data ? std::to_string(_settings.Data->CurrentDay) : std::string();
    for (size_t index = 0; index < EndGameStatSet::STAT_COUNT; ++index) {
        auto* name = _settings.StatNames[index].Get();
        auto* value = _settings.StatValues[index].Get();
        // A row is filled only when both of its labels exist.
        if (!name || !value) continue;
        const auto* stat = StatAt(index);
        // Clearing both labels keeps an unused row from showing leftover text.
        if (!stat) {
            name->Text.clear();
            value->Text.clear();
            continue;
        }
        const auto& term = stat->StatName().Term;
        name->Text = platform::Localization::Instance().GetTranslation(term).value_or(term);
        value->Text = stat->StatValue();
    }
}

} // namespace quelvar
