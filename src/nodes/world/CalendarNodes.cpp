/*
 * Nodes that add, remove or move events in the run's schedule. Most follow one path: pull the
 * inputs into the loaded fields, insist on an event, make one call on the scheduler and let the
 * flow go on. The two additional-event nodes share that path in a base class and differ only in
 * Apply. The reschedule node stands apart: it works on the condition it runs in, sets its result
 * and does not continue the flow.
 */
#include "nodes/world/CalendarNodes.h"

#include "graph/events/SingleGraphEvents.h"
#include "graph/events/SurvivalEvent.h"
#include "nodes/world/ScheduleNodes.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/scheduler/SchedulerManager.h"

#include <stdexcept>

namespace quelvar {

namespace {

constexpr const char* NO_EVENT_ERROR = ScheduleEventNode::NO_EVENT_ERROR;

// Throws with the node's id in the message when the event is null, so callers can go on with a
// reference. It runs after the inputs are pulled, so an event from the input can replace an unset
// one.
template <typename Event> Event& Require(Event* event, std::string_view nodeId) {
    if (!event) throw std::runtime_error(platform::Log::Format(NO_EVENT_ERROR, nodeId));
    return *event;
}

} // namespace

void AdditionalEventNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_event", _event);
    _delay = reader.Optional<int32_t>("_delay", 0);
}

void AdditionalEventNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(INPUT_EVENT_INDEX), _event, canvas);
    GetInputValue(Input(INPUT_DELAY_INDEX), _delay, canvas);
    // Apply is the one step left to the derived classes, which get an event already checked and
    // the delay after the pull.
    Apply(SchedulerOf(GetID()), Require(_event, GetID()), _delay);
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void ScheduleAdditionalEventNode::Apply(SchedulerManager& scheduler, SurvivalEvent& event,
                                        int32_t delay) const {
    scheduler.ScheduleAdditionalEvent(event, delay);
}

void DescheduleAdditionalEventNode::Apply(SchedulerManager& scheduler, SurvivalEvent& event,
                                          int32_t delay) const {
    // The delay is handed over along with the event, just as when scheduling, so it has to be set
    // with care here too.
    scheduler.DescheduleAdditionalEvent(event, delay);
}

void DescheduleNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_event", _event);
}

void DescheduleNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(INPUT_EVENT_INDEX), _event, canvas);
    SchedulerOf(GetID()).Dechsedule(Require(_event, GetID()));
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void DescheduleReportEventNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_event", _event);
    _includeToday = reader.Optional<bool>("_includeToday", false);
}

void DescheduleReportEventNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(INPUT_EVENT_INDEX), _event, canvas);
    GetInputValue(Input(INPUT_INCLUDE_TODAY_INDEX), _includeToday, canvas);
    // The bool type matters: the node for a single day calls the same method name with an int32_t,
    // and the argument's type tells the two requests apart.
    SchedulerOf(GetID()).DescheduleReportEvent(Require(_event, GetID()), _includeToday);
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void DescheduleReportEventOnDayNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_event", _event);
    _day = reader.Optional<int32_t>("_day", 0);
}

void DescheduleReportEventOnDayNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(INPUT_EVENT_INDEX), _event, canvas);
    GetInputValue(Input(INPUT_DAY_INDEX), _day, canvas);
    // Passes a day number where the node above passes a flag; keep `_day` an integer so that it is
    // taken as a day.
    SchedulerOf(GetID()).DescheduleReportEvent(Require(_event, GetID()), _day);
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void RescheduleNode::LoadFields(platform::AssetReader& reader) {
    _min = reader.Optional<int32_t>("_min", 1);
    _max = reader.Optional<int32_t>("_max", 1);
    _forceSchedule = reader.Optional<bool>("_forceSchedule", false);
}

void RescheduleNode::Execute(NodeCanvas& canvas) {
    // A cast to a reference throws std::bad_cast on failure, so this node can run only in a canvas
    // that is a ConditionEvent.
    auto& condition = dynamic_cast<ConditionEvent&>(canvas);
    // Set before the early return, so the condition comes out false whether or not anything is
    // rescheduled.
    condition.SetResult(false);
    // An event that is not scheduled has nothing to move; the inputs are then not even pulled.
    if (!condition.IsEventScheduled()) return;
    GetInputValue(Input(INPUT_MIN_INDEX), _min, canvas);
    GetInputValue(Input(INPUT_MAX_INDEX), _max, canvas);
    GetInputValue(Input(FORCE_SCHEDULE_INDEX), _forceSchedule, canvas);
    // No event is passed, only the range and the force flag. With nothing loaded or connected, min
    // and max are both 1.
    SchedulerOf(GetID()).RescheduleEvent(_min, _max, _forceSchedule);
}

} // namespace quelvar
