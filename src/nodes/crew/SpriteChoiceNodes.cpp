/*
 * Runs a picture choice in two halves joined by one shared PlayerSpriteDecision. The display node
 * reads its options, marks the record chosen and shows the cards; when its output is pulled later,
 * it looks up the kept card and writes the option number into the record. The result node pulls
 * that record, reports success to the event and turns the number into a flow output. A separate
 * node serves the icon term of an authored condition.
 */
#include "nodes/crew/SpriteChoiceNodes.h"

#include "graph/events/EventManagerService.h"
#include "graph/events/SurvivalEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/l10n/Localization.h"
#include "station/cards/ChoiceCardsController.h"
#include "survival/events/BaseActionCondition.h"
#include "survival/events/QuelvarEventManager.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace quelvar {

namespace {

constexpr const char* CHOICE_FIELDS[] = {"_choice1", "_choice2", "_choice3", "_choice4"};

} // namespace

void DisplayChooseSpriteNode::Execute(NodeCanvas& canvas) {
    for (int32_t k = 0; k < 4; ++k)
        GetInputValue(Input(CHOICE_1_INPUT_INDEX + k), _choices.at(static_cast<size_t>(k)), canvas);
    // The flag says that this choice is the current one, not that an answer exists, so GetValue
    // still has to check for a kept card.
    _result->SetWasChosen(true);
    QuelvarEventManager::Get(GetID()).DisplayChoiceContent(_choices);
}

int32_t DisplayChooseSpriteNode::GetChoicesCount() const {
    return static_cast<int32_t>(std::ranges::count_if(_choices, [](const auto* choice) { return choice; }));
}

// Rebuilds the placement from the set options, looks up the option at the card's position and
// accepts it only if the card carries that option's condition. Otherwise the number is the option
// count minus the card id: with three options, id 2 gives 1, id 0 gives 3, and id 4 gives -1,
// which equals NO_CHOICE_ID.
int32_t DisplayChooseSpriteNode::OptionNumberOf(const ChoiceCardController& card) const {
    const int32_t cardId = card.GetCardId();
    // Positions run against the card ids: id 0 has the last position, CARD_COUNT - 1.
    const int32_t position = ChoiceCardsController::CARD_COUNT - 1 - cardId;
    // A card this node's fill placed names its option even across a gap among the options.
    if (card.GetChoiceType() == EPlayerChoice::SPRITE && position >= 0 &&
        position < ChoiceCardsController::CARD_COUNT) {
        std::array<bool, 4> isSet{};
        std::ranges::transform(_choices, isSet.begin(), [](const auto* choice) { return choice != nullptr; });
        const int32_t option =
            ChoiceCardsController::PlaceFromLastCard(isSet, ChoiceCardsController::CARD_COUNT - 1)
                .at(static_cast<size_t>(position));
        // Options count from 0 in the array and from 1 in the record; a negative entry falls
        // through to the count-based number.
        if (option >= 0 && card.ActionCondition() == _choices.at(static_cast<size_t>(option)))
            return option + 1;
    }
    return GetChoicesCount() - cardId;
}

NodeValue DisplayChooseSpriteNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != RESULT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    // A record that is no longer chosen goes out as it stands, without a look at the kept card.
    if (!_result->WasChosen()) return NodeValue(_result);
    const ChoiceCardController* card =
        EventManagerService::Get("EventManager.GetPlayerChoice").GetPlayerChoice();
    if (!card) throw std::runtime_error("No choice card has been kept yet");
    const int32_t option = OptionNumberOf(*card);
    _result->SetChoosenNumber(option);
    // Only the numbers 1 to 4 have an entry in _choices; for others Result keeps its previous
    // value.
    if (option >= 1 && option <= 4) _result->Result = _choices.at(static_cast<size_t>(option - 1));
    return NodeValue(_result);
}

void DisplayChooseSpriteNode::LoadFields(platform::AssetReader& reader) {
    for (size_t k = 0; k < _choices.size(); ++k)
        reader.Reference(CHOICE_FIELDS[k], _choices[k]);
}

// The input is read as a plain PlayerDecision, so the kind is checked at run time. The reference
// is valid only as long as the record behind _currentDecision lives.
const PlayerSpriteDecision& GetSpriteResultNode::CurrentSpriteDecision() const {
    if (!_currentDecision) throw std::runtime_error("No decision has been read from the Result input");
    const PlayerDecision& decision = *_currentDecision;
    const auto* sprite = dynamic_cast<const PlayerSpriteDecision*>(&decision);
    if (!sprite) {
        // Applied to a reference to a polymorphic object, typeid gives the actual class, so the
        // exception names the kind of record that was really connected.
        throw WrongDecisionTypeException(ReadableTypeName(typeid(PlayerSpriteDecision)),
                                         ReadableTypeName(typeid(decision)));
    }
    return *sprite;
}

void GetSpriteResultNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(RESULT_INPUT_INDEX), _currentDecision, canvas);
    const int32_t option = CurrentSpriteDecision().ChoosenNumber();
    if (auto* survivalEvent = dynamic_cast<SurvivalEvent*>(ParentEvent()))
        survivalEvent->SetWasEventSuccessful(option != NO_CHOICE_ID);
    // Option 3 leaves through output 2 and NO_CHOICE_ID through output 4, while 0 or 5 throws
    // after the event's success has already been set.
    int32_t output = NO_CHOICE_OUTPUT_INDEX;
    if (option >= 1 && option <= 4) {
        output = option - 1;
    } else if (option != NO_CHOICE_ID) {
        throw WrongDecisionConnectionExcpetion(GetID());
    }
    if (!Output(output).IsConnected()) throw NotConnectedOutputException(GetID(), output);
    ContinueFlow(output, canvas);
}

NodeValue GetSpriteResultNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != CHOICE_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return CurrentSpriteDecision().ChoosenNumber();
}

NodeValue GetIconTermForActionConditionNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_OUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    if (!_actionCondition) throw std::runtime_error("Action Condition has not been set.");
    return _actionCondition->IconTerm();
}

// A term without a translation also gives empty text, whereas GetValue throws when the condition
// is unset.
std::string GetIconTermForActionConditionNode::ToString() const {
    if (!_actionCondition) return {};
    return platform::Localization::Instance().GetTranslation(_actionCondition->IconTerm().Term).value_or("");
}

void GetIconTermForActionConditionNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_actionCondition", _actionCondition);
}

// Both nodes then point to the same conditions. The decision record is not copied here, since it
// holds the state of a run and not authored data.
void DisplayChooseSpriteNode::CopyAuthoredFields(const Node& from) {
    _choices = static_cast<const DisplayChooseSpriteNode&>(from)._choices;
}

void GetIconTermForActionConditionNode::CopyAuthoredFields(const Node& from) {
    _actionCondition = static_cast<const GetIconTermForActionConditionNode&>(from)._actionCondition;
}

} // namespace quelvar
