/*
 * Runs an expedition in two stages, told apart by the status. In BEGIN, Execute runs the start
 * graph and UpdateCurrentPhase then moves the status to END; in END, Execute evaluates the return
 * and runs the end graph, after which the phase becomes READY. A length of zero folds both stages
 * into one Execute.
 */
#include "graph/events/ExpeditionEvent.h"

#include "graph/events/EventRecords.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace quelvar {

using platform::Log;
using Phase = EQuelvarEventPhase;
using Status = ExpeditionEvent::EExpeditionStatus;

namespace {

// These repeat the ID constants of the entry nodes in EntryNodes.h and have to stay equal to them.
constexpr std::string_view START_ENTRY = "EE_OnExpeditionStartNode";
constexpr std::string_view EVALUATE_RETURN_ENTRY = "EE_OnEvaluateCharacterReturnNode";
constexpr std::string_view END_ENTRY = "EE_OnExpeditionEndNode";

int32_t DaysAway(const GlobalIntVariable* variable, std::string_view warning, std::string_view eventName,
                 int32_t fallback) {
    if (!variable) {
        Log::Warning(warning, eventName, fallback);
        return fallback;
    }
    // A value of -3 counts as 0 days and 4 stays 4; the fallback is returned as given.
    return std::max(variable->Value, 0);
}

} // namespace

int32_t ExpeditionEvent::MinimumDaysAway() const {
    return DaysAway(_minimumDaysAway, "Variable Minimum Days Away not set in event {0}. Falling back to {1}",
                    Name(), FALLBACK_MINIMUM_DAYS_AWAY);
}

int32_t ExpeditionEvent::MaximumDaysAway() const {
    return DaysAway(_maximumDaysAway, "Variable Maximum Days Away not set in event {0}. Falling back to {1}",
                    Name(), FALLBACK_MAXIMUM_DAYS_AWAY);
}

void ExpeditionEvent::SetExpeditionLength(int32_t days) {
    _expeditionLength = std::max(days, 0);
}

void ExpeditionEvent::Load(platform::AssetReader& reader) {
    QuelvarEvent::Load(reader);
    reader.Reference("_minimumDaysAway", _minimumDaysAway);
    reader.Reference("_maximumDaysAway", _maximumDaysAway);
}

void ExpeditionEvent::SetInitialPhase() {
    SetCurrentPhase(Phase::REPORT);
}

void ExpeditionEvent::BeginEvent() {
    // A true left from an earlier expedition would let the end entry pick a branch without a new
    // evaluation.
    _returnEvaluated = false;
    _expeditionStatus = Status::BEGIN;
}

void ExpeditionEvent::Execute() {
    // Set before any node runs, so it holds even when a graph throws.
    _wasEventExecuted = true;
    if (_expeditionStatus == Status::END) {
        EndExpedition();
    } else if (_expeditionStatus == Status::BEGIN) {
        ExecuteNode(START_ENTRY);
        // Read after the start graph, so a length set by that graph counts. With 0 days the
        // evaluation and end graphs follow in this same call; with 3 they wait for status END.
        if (_expeditionLength == 0) EndExpedition();
    }
}

// The evaluation graph runs in the PREPARE phase, so what it shows is not
// reported; the end graph in REPORT.
void ExpeditionEvent::EndExpedition() {
    SetCurrentPhase(Phase::PREPARE);
    ExecuteNode(EVALUATE_RETURN_ENTRY);
    // Success means that the return was evaluated, not that the character came back.
    _wasEventSuccessful = _returnEvaluated;
    Log::Info(_returnEvaluated ? "Evaluated Return From Expedition" : "Not Evaluated Return From Expedition");
    SetCurrentPhase(Phase::REPORT);
    ExecuteNode(END_ENTRY);
}

void ExpeditionEvent::UpdateCurrentPhase() {
    // With length 3 the first call only turns BEGIN into END and the second sets READY. With
    // length 0 the first call sets READY and the status stays BEGIN.
    if (_expeditionStatus == Status::END || _expeditionLength == 0) {
        SetCurrentPhase(Phase::READY);
    } else if (_expeditionStatus == Status::BEGIN) {
        _expeditionStatus = Status::END;
    }
}

std::string ExpeditionEvent::Serialize() const {
    // Values go in by position, so their order must follow the record's fields; two swapped
    // integers would still compile.
    return platform::json::ToJson(ExpeditionCurrentStateWrapper{
        static_cast<int32_t>(_expeditionStatus), _expeditionLength, static_cast<int32_t>(CurrentPhase()),
        _wasEventExecuted, _wasEventSuccessful});
}

void ExpeditionEvent::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<ExpeditionCurrentStateWrapper>(jsonData);
    // Enumerations are saved as numbers, so renumbering them changes what existing saves mean.
    _expeditionStatus = static_cast<Status>(record.CurrentState);
    // As stored: a negative length in a file is kept, not clamped.
    _expeditionLength = record.ExpeditionLength;
    SetCurrentPhase(static_cast<Phase>(record.CurrentPhase));
    _wasEventExecuted = record.WasEventExecuted;
    _wasEventSuccessful = record.WasEventSuccessful;
}

void ExpeditionEvent::ResetData() {
    _wasEventExecuted = false;
    _wasEventSuccessful = false;
    // The length is left as it was, and the evaluation flag is cleared by BeginEvent instead.
    _expeditionStatus = Status::BEGIN;
    SetCurrentPhase(Phase::READY);
}

} // namespace quelvar
