/*
 * Takes a drawn event through preparation, action and report, one phase for each Run of the base
 * class. CanBeDrawn decides beforehand whether the event may be drawn. Entering the event applies
 * its end state and updates the decks before any graph runs, and after the report that state
 * decides between READY and FINISHED. Phase, deck state and the two outcome flags are saved
 * together.
 */
#include "graph/events/SurvivalEvent.h"

#include "graph/events/AuthoredEnum.h"
#include "graph/events/EventManagerService.h"
#include "graph/events/EventRecords.h"
#include "graph/events/EventTag.h"
#include "graph/events/SingleGraphEvents.h"
#include "platform/log/Log.h"

namespace quelvar {

using Phase = EQuelvarEventPhase;
using State = SurvivalEvent::EEventState;

namespace {

constexpr std::string_view PREPARE_ENTRY = "EE_OnPrepareNode";
constexpr std::string_view ACTION_ENTRY = "EE_OnActionNode";
constexpr std::string_view REPORT_ENTRY = "EE_OnReportNode";

State ReadState(platform::AssetReader& reader, std::string_view field, State fallback) {
    return ReadAuthoredEnum<State, State::NONE, State::JUNKED>(reader, field, fallback);
}

} // namespace

bool SurvivalEvent::CanBeDrawn(bool isScheduled) {
    // Evaluation stops at the first false, so later conditions do not run and keep their earlier
    // results. Null entries count as passed.
    for (ConditionEvent* condition : _conditionEvents) {
        if (!condition) continue;
        // Set before the run, so that the condition's graph can already ask about it.
        condition->SetIsEventScheduled(isScheduled);
        condition->Run();
        if (!condition->Result()) return false;
    }
    return true;
}

void SurvivalEvent::Load(platform::AssetReader& reader) {
    QuelvarEvent::Load(reader);
    _startState = ReadState(reader, "_startState", State::ACTIVE);
    _endState = ReadState(reader, "_endState", State::JUNKED);
    reader.ReferenceList("_tags", _tags);
    reader.ReferenceList("_conditionEvents", _conditionEvents);
}

void SurvivalEvent::OnEnable() {
    // The authoring rule, checked where our content is first seen whole.
    if (!_conditionEvents.empty() && !_tags.empty()) platform::Log::Error(CONDITIONS_AND_TAGS_ERROR, Name());
    QuelvarEvent::OnEnable();
}

void SurvivalEvent::SetInitialPhase() {
    // The state changes before the decks are told, so CurrentState already gives the end state
    // during that call. It stays open to SetCurrentState while the three graphs run.
    _currentState = _endState;
    EventManagerService::Get("EventManager.UpdateEventInDecks").UpdateEventInDecks(*this);
    SetCurrentPhase(Phase::PREPARE);
}

void SurvivalEvent::Execute() {
    switch (CurrentPhase()) {
    case Phase::PREPARE:
        ExecuteNode(PREPARE_ENTRY);
        // Reached only when the preparation graph returns normally. Entering the event again does
        // not clear the flag; ResetData does, and Deserialize overwrites it.
        _wasEventExecuted = true;
        break;
    case Phase::ACTION:
        ExecuteNode(ACTION_ENTRY);
        break;
    case Phase::REPORT:
        ExecuteNode(REPORT_ENTRY);
        break;
    default:
        break;
    }
}

void SurvivalEvent::UpdateCurrentPhase() {
    switch (CurrentPhase()) {
    case Phase::PREPARE:
        SetCurrentPhase(Phase::ACTION);
        break;
    case Phase::ACTION:
        SetCurrentPhase(Phase::REPORT);
        break;
    case Phase::REPORT: {
        // Reads the current state, not the authored end state, so a change made during the run
        // counts. DISCARDED gives READY and the event can run again; JUNKED or NONE gives
        // FINISHED, after which Run only warns.
        const bool backInTheDecks = _currentState == State::ACTIVE || _currentState == State::DISCARDED;
        SetCurrentPhase(backInTheDecks ? Phase::READY : Phase::FINISHED);
        break;
    }
    default:
        break;
    }
}

std::string SurvivalEvent::Serialize() const {
    // The values are matched to the record's fields by position, so their order here must follow
    // its declaration.
    return platform::json::ToJson(
        SurvivalCurrentStateWrapper{_wasEventExecuted, static_cast<int32_t>(_currentState),
                                    static_cast<int32_t>(CurrentPhase()), _wasEventSuccessful});
}

void SurvivalEvent::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::FromJson<SurvivalCurrentStateWrapper>(jsonData);
    SetCurrentPhase(static_cast<Phase>(record.CurrentPhase));
    _currentState = static_cast<State>(record.CurrentState);
    // A version 3 file gets the same flag values as ResetData, while version 4 and later use the
    // stored ones. Phase and state are read from every version.
    if (SaveVersionInForce() < FIRST_SAVE_VERSION_WITH_EVENT_FLAGS) {
        _wasEventSuccessful = true;
        _wasEventExecuted = false;
    } else {
        _wasEventSuccessful = record.WasEventSuccessful;
        _wasEventExecuted = record.WasEventExecute;
    }
}

void SurvivalEvent::ResetData() {
    SetCurrentPhase(Phase::READY);
    _currentState = _startState;
    _wasEventExecuted = false;
    _wasEventSuccessful = true;
}

} // namespace quelvar
