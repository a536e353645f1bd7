/*
 * Builds a fixed grid of labels once and afterwards only rewrites their text from the current
 * mission's stat set. The constructor leaves the labels empty and keeps pointers to them in three
 * arrays, so nothing is readable until UpdateStatsDisplay runs, and later stat changes appear only
 * when it runs again. A stat's name and value share one index, which is also the stat's place in
 * the set.
 */
#include "station/starlog/StatsPanelController.h"

#include "core/flow/ScreenWidgets.h"
#include "outcomes/missions/Mission.h"
#include "outcomes/missions/MissionManager.h"
#include "platform/l10n/Translated.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace quelvar {

using namespace platform;

namespace {

constexpr float ROW_HEIGHT = 40;
constexpr Color TEXT{235, 235, 225, 255};

constexpr TextStyle TEXT_STYLE{.Color = TEXT};

} // namespace

StatsPanelController::StatsPanelController(Widget& panel) {
    auto& table = panel.AddChild<Widget>(
        "StatsTable",
        Rect{0, 0, 1180, ROW_HEIGHT * (EndGameStatSet::STAT_COUNT + EndGameStatSet::SECTION_COUNT)});
    for (size_t i = 0; i < _statSections.size(); ++i)
        _statSections[i] =
            &AddLabel(table, "Section" + std::to_string(i),
                      Rect{400 * static_cast<float>(i), 0, 380, ROW_HEIGHT}, "", Sized(TEXT_STYLE, 32));
    for (size_t i = 0; i < _statNames.size(); ++i) {
        // The first row is left to the section headings, so stat 0 sits at y 40 and stat 2 at y
        // 120.
        const float y = ROW_HEIGHT * static_cast<float>(i + 1);
        _statNames[i] = &AddLabel(table, "StatName" + std::to_string(i), Rect{0, y, 800, ROW_HEIGHT}, "",
                                  Sized(TEXT_STYLE, 28));
        _statValues[i] = &AddLabel(table, "StatValue" + std::to_string(i), Rect{820, y, 300, ROW_HEIGHT}, "",
                                   Sized(TEXT_STYLE, 28));
    }
}

void StatsPanelController::UpdateStatsDisplay() {
    const auto* missions = MissionManager::Instance();
    const auto* mission = missions ? missions->GetCurrentMission() : nullptr;
    const auto* set = mission ? mission->StatSet() : nullptr;
    for (size_t i = 0; i < _statSections.size(); ++i)
        _statSections[i]->Text = set ? Translated(set->SectionNames()[i].Term) : "";
    for (size_t i = 0; i < _statNames.size(); ++i) {
        // A set with fewer stats than rows, or a null entry, gives a blank row, which also clears
        // text left from an earlier mission.
        const auto* stat = set && i < set->EndGameStats().size() ? set->EndGameStats()[i] : nullptr;
        _statNames[i]->Text = stat ? Translated(stat->StatName().Term) : "";
        _statValues[i]->Text = stat ? stat->StatValue() : "";
    }
}

} // namespace quelvar
