/*
 * Answers pulls on the calendar query nodes. A pull reads the event through the shared base, then
 * any second input, and hands both to the scheduler that SchedulerOf finds; the run-flag node asks
 * the event itself instead. A missing event is handled in two ways: survival schedule queries
 * answer false, while report and run-flag queries throw through RequireEvent.
 */
#include "nodes/world/CalendarQueryNodes.h"

#include "graph/errors/GraphExceptions.h"
#include "nodes/world/ScheduleNodes.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/scheduler/SchedulerManager.h"

#include <stdexcept>

namespace quelvar {

// Fails when the event is still null after the input has been read, and puts this node's ID into
// the message text shared with ScheduleEventNode.
template <typename Event> Event& EventQueryNode<Event>::RequireEvent(NodeCanvas& canvas) {
    Event* event = ReadEvent(canvas);
    if (!event) throw std::runtime_error(platform::Log::Format(ScheduleEventNode::NO_EVENT_ERROR, GetID()));
    return *event;
}

NodeValue IsEventScheduledNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != 0) throw NotExistingOutputException(GetID(), outputIndex);
    const SurvivalEvent* event = ReadEvent(canvas);
    // The && stops at a null event, so the answer is false and the scheduler is not looked up.
    return event && SchedulerOf(GetID()).IsEventScheduled(*event, true);
}

void IsEventScheduleV2Node::LoadFields(platform::AssetReader& reader) {
    EventQueryNode::LoadFields(reader);
    _includeActualDay = reader.Optional<bool>("_includeActualDay", true);
}

NodeValue IsEventScheduleV2Node::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != 0) throw NotExistingOutputException(GetID(), outputIndex);
    const SurvivalEvent* event = ReadEvent(canvas);
    GetInputValue(Input(INPUT_ACTUAL_DAY_INDEX), _includeActualDay, canvas);
    return event && SchedulerOf(GetID()).IsEventScheduled(*event, _includeActualDay);
}

void IsReportEventScheduledNode::LoadFields(platform::AssetReader& reader) {
    EventQueryNode::LoadFields(reader);
    _includeToday = reader.Optional<bool>("_includeToday", false);
}

// The output index is ignored, so whatever index is pulled gets the same answer.
NodeValue IsReportEventScheduledNode::GetValue(int32_t, NodeCanvas& canvas) {
    const ReportEvent& event = RequireEvent(canvas);
    GetInputValue(Input(INPUT_INCLUDE_TODAY_INDEX), _includeToday, canvas);
    return SchedulerOf(GetID()).IsReportEventScheduled(event, _includeToday);
}

void IsReportEventScheduledOnDayNode::LoadFields(platform::AssetReader& reader) {
    EventQueryNode::LoadFields(reader);
    _day = reader.Optional<int32_t>("_day", 0);
}

NodeValue IsReportEventScheduledOnDayNode::GetValue(int32_t, NodeCanvas& canvas) {
    const ReportEvent& event = RequireEvent(canvas);
    GetInputValue(Input(INPUT_DAY_INDEX), _day, canvas);
    return SchedulerOf(GetID()).IsReportEventScheduledOnSpecificDay(event, _day);
}

void IsSurvivalEventScheduledOnDayNode::LoadFields(platform::AssetReader& reader) {
    EventQueryNode::LoadFields(reader);
    _day = reader.Optional<int32_t>("_day", 0);
}

NodeValue IsSurvivalEventScheduledOnDayNode::GetValue(int32_t, NodeCanvas& canvas) {
    const SurvivalEvent* event = ReadEvent(canvas);
    GetInputValue(Input(INPUT_DAY_INDEX), _day, canvas);
    return event && SchedulerOf(GetID()).IsSurvivalEventScheduledOnSpecificDay(*event, _day);
}

// The index is checked before the event, so a wrong index is reported as such even when the event
// is missing too.
template <typename Event> NodeValue WasRunNode<Event>::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_WAS_EXECUTED_INDEX && outputIndex != OUTPUT_WAS_SUCCESSFUL_INDEX)
        throw NotExistingOutputException(this->GetID(), outputIndex);
    const Event& event = this->RequireEvent(canvas);
    if (outputIndex == OUTPUT_WAS_EXECUTED_INDEX) return event.WasEventExecuted();
    // Success counts only together with execution: an event flagged successful but not executed
    // gives false on output 1.
    return event.WasEventExecuted() && event.WasEventSuccessful();
}

// The template bodies above are visible only in this file, so an event type used with these
// templates elsewhere needs its instantiation here.
template class EventQueryNode<SurvivalEvent>;
template class EventQueryNode<ReportEvent>;
template class EventQueryNode<ExpeditionEvent>;
template class WasRunNode<SurvivalEvent>;
template class WasRunNode<ExpeditionEvent>;

} // namespace quelvar
