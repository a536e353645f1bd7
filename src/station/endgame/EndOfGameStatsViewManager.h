/*
 * Declares a panel component that fills its labels once on waking; later changes to the run show
 * only after another call to Refresh.
 */
#pragma once

#include "outcomes/stats/EndGameStat.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <array>

namespace quelvar {

class SurvivalData;

namespace platform {
class Label;
}

// Fills the end-of-game statistics panel from the current mission's set, and the day count.
class EndOfGameStatsViewManager : public platform::Component {
public:
    using Labels = std::array<platform::Weak<platform::Label>, EndGameStatSet::STAT_COUNT>;

    // StatNames and StatValues are paired by index: entry 3 of each belongs to the same statistic.
    // Data may be null, which blanks the day count.
    struct Settings {
        SurvivalData* Data = nullptr;
        bool UseDayCountValueText = true;
        platform::Weak<platform::Label> DayCountValueText;
        Labels StatNames;
        Labels StatValues;
    };

    explicit EndOfGameStatsViewManager(Settings settings) : _settings(std::move(settings)) {}

    void Refresh();

protected:
    void Awake() override { Refresh(); }

private:
    Settings _settings;
};

} // namespace quelvar
