#pragma once

#include "graph/events/QuelvarEvent.h"

#include <string>
#include <string_view>

namespace quelvar {

// An event of one graph: every run runs it from its entry node, and the event
// rests in one phase before and after.
class SingleGraphEvent : public QuelvarEvent {
public:
    std::string Serialize() const override;
    void ResetData() override { SetCurrentPhase(_restingPhase); }

protected:
    SingleGraphEvent(EQuelvarEventPhase restingPhase, std::string_view entryNodeId)
        : _restingPhase(restingPhase), _entryNodeId(entryNodeId) {}

    void SetInitialPhase() override { SetCurrentPhase(_restingPhase); }
    void UpdateCurrentPhase() override { SetCurrentPhase(_restingPhase); }
    void Execute() override { ExecuteNode(_entryNodeId); }

private:
    EQuelvarEventPhase _restingPhase;
    std::string_view _entryNodeId;
};

// A yes-or-no condition on drawing a survival event; its graph sets the result.
class ConditionEvent final : public SingleGraphEvent {
public:
    ConditionEvent() : SingleGraphEvent(EQuelvarEventPhase::READY, "EE_ConditionEvaluationNode") {}

    // Kept from the last evaluation; nothing resets it in between.
    bool Result() const { return _result; }
    void SetResult(bool result) { _result = result; }
    // Whether the draw being decided is for a scheduled day rather than from the decks.
    bool IsEventScheduled() const { return _isEventScheduled; }
    void SetIsEventScheduled(bool scheduled) { _isEventScheduled = scheduled; }

private:
    bool _result = true;
    bool _isEventScheduled = false;
};

// Report-only graphs: scheduled report events, the run's initial and
// configuration events, data-driven end-of-day steps.
class ReportEvent final : public SingleGraphEvent {
public:
    ReportEvent() : SingleGraphEvent(EQuelvarEventPhase::REPORT, "EE_OnReportNode") {}
};

// Report-only graphs of items and ship systems.
class SystemEvent final : public SingleGraphEvent {
public:
    SystemEvent() : SingleGraphEvent(EQuelvarEventPhase::REPORT, "EE_OnReportNode") {}
};

// The enter, exit and persist events of crew statuses.
class SystemStatusEvent final : public SingleGraphEvent {
public:
    static constexpr std::string_view CHARACTER_STATUS_EVENT_PARAMETER_NAME = "StatusCharacter";

    SystemStatusEvent() : SingleGraphEvent(EQuelvarEventPhase::REPORT, "EE_OnStatusNode") {}
};

} // namespace quelvar
