#pragma once

#include "outcomes/stats/EndGameStat.h"

#include <array>

namespace quelvar {

namespace platform {
class Label;
class Widget;
} // namespace platform

// The statistics panel: the current mission's stat set, its section names and its rows; all
// empty without a mission.
class StatsPanelController {
public:
    explicit StatsPanelController(platform::Widget& panel);

    void UpdateStatsDisplay();

private:
    std::array<platform::Label*, EndGameStatSet::SECTION_COUNT> _statSections{};
    std::array<platform::Label*, EndGameStatSet::STAT_COUNT> _statNames{};
    std::array<platform::Label*, EndGameStatSet::STAT_COUNT> _statValues{};
};

} // namespace quelvar
