/*
 * Waits in the end-of-day list and, on the night when the survival day count is 2, hands its event
 * to the scheduler. The callback stays registered on other nights, where the day test makes it do
 * nothing.
 */
#include "survival/scheduler/ForceScheduleEvent.h"

#include "graph/events/SurvivalEvent.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/scheduler/SchedulerManager.h"

namespace quelvar {

using OnEndOfDay = EndOfDayListenerList::OnEndOfDay;

void ForceScheduleEvent::CustomAwake() {
    if (_endOfDayListenerList)
        _endOfDayListenerList->RegisterOnEndOfDay(OnEndOfDay::Bind<&ForceScheduleEvent::ScheduleEvent>(*this),
                                                  EndOfDayListenerList::PRE_EVENTS_SYSTEM_LAYER, PRIORITY,
                                                  "ForceScheduleEvent");
}

void ForceScheduleEvent::CustomTeardown() {
    if (_endOfDayListenerList)
        _endOfDayListenerList->UnregisterOnEndOfDay(
            OnEndOfDay::Bind<&ForceScheduleEvent::ScheduleEvent>(*this),
            EndOfDayListenerList::PRE_EVENTS_SYSTEM_LAYER);
}

void ForceScheduleEvent::ScheduleEvent() {
    if (!_survivalData || _survivalData->CurrentDay != 2 || !_eventToSchedule) return;
    auto* manager = SchedulerManager::Instance();
    if (!manager) return;
    // The scheduler counts from day 2: for day 4 the delay is 2. Equal bounds leave nothing to
    // draw.
    const int32_t delay = _dayToScheduleEventOn - 2;
    manager->Schedule(*_eventToSchedule, delay, delay, {}, {}, true, false);
}

} // namespace quelvar
