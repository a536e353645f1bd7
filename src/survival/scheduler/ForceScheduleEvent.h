#pragma once

#include "core/base/TZBehaviour.h"

#include <cstdint>

namespace quelvar {

class EndOfDayListenerList;
class SurvivalData;
class SurvivalEvent;

// Puts one authored event, forced, on a set day: it schedules it in the
// night that leads to day 2.
class ForceScheduleEvent : public TZBehaviour {
public:
    static constexpr int32_t PRIORITY = 100;
    static constexpr int32_t DEFAULT_DAY = 4;

    ForceScheduleEvent(SurvivalEvent* eventToSchedule, EndOfDayListenerList* endOfDayListenerList,
                       SurvivalData* survivalData, int32_t dayToScheduleEventOn = DEFAULT_DAY)
        : _eventToSchedule(eventToSchedule), _dayToScheduleEventOn(dayToScheduleEventOn),
          _endOfDayListenerList(endOfDayListenerList), _survivalData(survivalData) {}

    void ScheduleEvent();

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    SurvivalEvent* _eventToSchedule;
    int32_t _dayToScheduleEventOn;
    EndOfDayListenerList* _endOfDayListenerList;
    SurvivalData* _survivalData;
};

} // namespace quelvar
