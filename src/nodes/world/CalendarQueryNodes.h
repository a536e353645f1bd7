/*
 * Declares value nodes that answer questions about one event, on a template base that loads the
 * authored event and refreshes it from input 0 at a pull. Derived kinds add a second setting where
 * they need one, load it after calling the base LoadFields, and choose between ReadEvent, which
 * may return null, and RequireEvent, which throws instead. The run-flag kinds share one GetValue
 * and differ in event type, ID and field name.
 */
#pragma once

#include "graph/events/EventNode.h"
#include "graph/events/ExpeditionEvent.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/events/SurvivalEvent.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

// A value node asking about the event of its input 0, or the authored one.
template <typename Event> class EventQueryNode : public EventNode {
public:
    // The second settings of the derived nodes start at index 1 because the event takes index 0.
    static constexpr int32_t INPUT_EVENT_INDEX = 0;

    // The key comes from the virtual EventField, so one loader serves differently named fields. An
    // override of LoadFields must call this one, or the authored event stays null.
    void LoadFields(platform::AssetReader& reader) override { reader.Reference(EventField(), _event); }

protected:
    virtual std::string_view EventField() const { return "_event"; }
    // The input is read into the same field that holds the authored event, so a value pulled from
    // the input stays in the node afterwards. The result is null when neither source gives an
    // event.
    Event* ReadEvent(NodeCanvas& canvas) {
        GetInputValue(Input(INPUT_EVENT_INDEX), _event, canvas);
        return _event;
    }
    // The report and run-flag queries cannot answer without an event.
    Event& RequireEvent(NodeCanvas& canvas);

private:
    Event* _event = nullptr;
};

// Output 0: whether a day from the current one on has the event as its current survival event.
class IsEventScheduledNode final : public EventQueryNode<SurvivalEvent> {
public:
    static constexpr std::string_view ID = "EE_IsEventScheduledNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// As above; the current day counts only with "Actual day".
class IsEventScheduleV2Node final : public EventQueryNode<SurvivalEvent> {
public:
    // The ID is spelled differently from the class name, so a search for one does not find the
    // other.
    static constexpr std::string_view ID = "EE_IsEventScheduledV2Node";
    static constexpr int32_t INPUT_ACTUAL_DAY_INDEX = 1;
    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

private:
    // Defaults to true, which gives the same answer as IsEventScheduledNode, where the current day
    // is fixed as included.
    bool _includeActualDay = true;
};

// Unlike the survival queries, this one throws without an event, and it leaves today out unless
// the field or input 1 says otherwise.
class IsReportEventScheduledNode final : public EventQueryNode<ReportEvent> {
public:
    static constexpr std::string_view ID = "EE_IsReportEventScheduledNode";
    static constexpr int32_t INPUT_INCLUDE_TODAY_INDEX = 1;
    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

private:
    bool _includeToday = false;
};

// "Day" is a day number of the calendar, not an offset.
class IsReportEventScheduledOnDayNode final : public EventQueryNode<ReportEvent> {
public:
    static constexpr std::string_view ID = "EE_IsReportEventScheduledOnDayNode";
    static constexpr int32_t INPUT_DAY_INDEX = 1;
    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

private:
    int32_t _day = 0;
};

// Answers false without an event, where the report counterpart throws. The day goes to the
// scheduler unchanged.
class IsSurvivalEventScheduledOnDayNode final : public EventQueryNode<SurvivalEvent> {
public:
    static constexpr std::string_view ID = "EE_IsSurvivalEventScheduledOnDayNode";
    static constexpr int32_t INPUT_DAY_INDEX = 1;
    void LoadFields(platform::AssetReader& reader) override;
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;

private:
    int32_t _day = 0;
};

// Output 0: whether the event has run; output 1: whether it also succeeded.
template <typename Event> class WasRunNode : public EventQueryNode<Event> {
public:
    // GetValue accepts just these two indices; any other throws NotExistingOutputException.
    static constexpr int32_t OUTPUT_WAS_EXECUTED_INDEX = 0;
    static constexpr int32_t OUTPUT_WAS_SUCCESSFUL_INDEX = 1;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

class WasEventExecutedNode final : public WasRunNode<SurvivalEvent> {
public:
    static constexpr std::string_view ID = "EE_WasEventExecuted";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    // Replaces the default key "_event"; without this override the authored event would be looked
    // up under the wrong name.
    std::string_view EventField() const override { return "_survivalEvent"; }
};

class WasExpeditionExecutedNode final : public WasRunNode<ExpeditionEvent> {
public:
    static constexpr std::string_view ID = "EE_WasExpeditionExecuted";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    // The authored key for this kind, used by the inherited LoadFields.
    std::string_view EventField() const override { return "_expeditionEvent"; }
};

} // namespace quelvar
