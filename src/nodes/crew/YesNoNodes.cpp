/*
 * Handles a yes/no question with two nodes that share one PlayerYesNoDecision. Showing the cards
 * only marks the record as chosen; the answer enters it later, when the record is pulled and
 * GetValue reads the kept card. The result node holds on to the record it pulled, so its choice
 * output can be read after Execute without another pull. It sets the event's success before the
 * flow goes on and writes the statistics entry after ContinueFlow returns.
 */
#include "nodes/crew/YesNoNodes.h"

#include "graph/authoring/NodeLayout.h"

#include "graph/events/EventManagerService.h"
#include "graph/events/SurvivalEvent.h"
#include "outcomes/stats/StatsManager.h"
#include "station/cards/ChoiceCardController.h"

#include <fmt/format.h>

#include <stdexcept>
#include <typeinfo>

namespace quelvar {

namespace {

// Without a statistics journal in the scene the entry is skipped, as for every
// other entry the model writes.
void AddYesNoDecisionStatsEntry(bool yesDecision) {
    auto* stats = StatsManager::Instance();
    if (!stats) return;
    YesNoDecisionStatsEntry entry;
    entry.YesDecision = yesDecision;
    stats->AddYesNoDecisionStatsEntry(entry);
}

} // namespace

void DisplayYesNoNode::Execute(NodeCanvas&) {
    // GetValue refreshes only a chosen record, so without this flag the player's answer would not
    // reach it.
    _result->SetWasChosen(true);
    EventManagerService::Get("QuelvarEventManager.DisplayChoiceContent").DisplayChoiceContent();
}

NodeValue DisplayYesNoNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != RESULT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    // Once the flag is cleared, as SplitPlayerInputNode does after its pull, the answer written
    // last stays in the record.
    if (_result->WasChosen()) RefreshFromKeptCard();
    return NodeValue(_result);
}

void DisplayYesNoNode::RefreshFromKeptCard() {
    const ChoiceCardController* card =
        EventManagerService::Get("EventManager.GetPlayerChoice").GetPlayerChoice();
    if (!card) throw std::runtime_error("No choice card has been kept yet");
    // The answer is the card's kind, never its id or place.
    switch (card->GetChoiceType()) {
    // Number and result are set as a pair, 1 with true and 0 with false, so that readers of either
    // get the same answer.
    case EPlayerChoice::YES:
        _result->SetChoosenNumber(1);
        _result->SetResult(true);
        return;
    case EPlayerChoice::NO:
        _result->SetChoosenNumber(0);
        _result->SetResult(false);
        return;
    // A card of another kind, such as SPRITE, throws and leaves the record's number and result as
    // they were.
    default:
        throw std::out_of_range("Specified argument was out of the range of valid values.");
    }
}

// Execute and GetValue both go through this check, so they fail alike when nothing has been read
// or the record is of another kind.
const PlayerYesNoDecision& GetYesNoResultNode::CurrentYesNoDecision() const {
    if (!_currentDecision) throw std::runtime_error("No decision has been read from the Result input");
    const PlayerDecision& decision = *_currentDecision;
    const auto* yesNo = dynamic_cast<const PlayerYesNoDecision*>(&decision);
    if (!yesNo) {
        throw WrongDecisionTypeException(ReadableTypeName(typeid(PlayerYesNoDecision)),
                                         ReadableTypeName(typeid(decision)));
    }
    return *yesNo;
}

const NodeLayout* DisplayYesNoNode::Layout() const {
    static const NodeLayout layout{
        "Display Yes/No",
        200,
        160,
        {ports::MultiIn(INPUT_IN_NAME, "Flow"), ports::OutAt("Result", "PlayerDecision", NodeSide::Bottom)}};
    return &layout;
}

const NodeLayout* GetYesNoResultNode::Layout() const {
    // Inputs and outputs are counted apart and follow the index constants: Result is input 1 after
    // the flow, and Yes, No and Choice are outputs 0, 1 and 2. Reordering the ports means changing
    // the constants too.
    static const NodeLayout layout{"Get Yes/No Result",
                                   200,
                                   160,
                                   {ports::MultiIn(INPUT_IN_NAME, "Flow"),
                                    ports::In("Result", "PlayerDecision"), ports::Out("Yes", "Flow"),
                                    ports::Out("No", "Flow"), ports::Out("Choice", "Bool")}};
    return &layout;
}

void GetYesNoResultNode::OnNodeValidate() {
    ValidateResultInput(RESULT_INPUT_INDEX);
}

void GetYesNoResultNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(RESULT_INPUT_INDEX), _currentDecision, canvas);
    const bool yes = CurrentYesNoDecision().Result();
    // A parent event of another kind is passed over, and the flow still continues.
    if (auto* survivalEvent = dynamic_cast<SurvivalEvent*>(ParentEvent())) {
        survivalEvent->SetWasEventSuccessful(yes);
    }
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(yes ? YES_OUTPUT_INDEX : NO_OUTPUT_INDEX, canvas);
    // An exception that leaves ContinueFlow skips this line, so such a run adds no entry.
    AddYesNoDecisionStatsEntry(yes);
}

NodeValue GetYesNoResultNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != CHOICE_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return CurrentYesNoDecision().Result();
}

} // namespace quelvar
