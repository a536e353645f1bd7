/*
 * Lets the player pick a crew member from cards and then branches the event on that pick. A
 * display node's Execute marks its shared decision record as chosen and sets up the cards, without
 * continuing the flow. When its output is pulled later, GetValue copies the pick from the kept
 * card into the record. A result node reads such a record from its Result input, looks for the
 * pick among its own options and follows the output with the same position. The options must
 * therefore keep their order, gaps included.
 */
#include "nodes/crew/CharacterChoiceNodes.h"

#include "graph/events/EventManagerService.h"
#include "graph/events/SurvivalEvent.h"
#include "nodes/crew/CrewAccess.h"
#include "platform/assets/AssetReader.h"
#include "station/cards/ChoiceCardController.h"
#include "survival/crew/Character.h"
#include "survival/events/QuelvarEventManager.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace quelvar {

namespace {

constexpr const char* CHARACTER_FIELDS[] = {"_character1", "_character2", "_character3", "_character4"};
constexpr size_t MAX_CANDIDATES = 4;

std::vector<Character*> FirstFour(const std::vector<Character*>& members) {
    // The minimum keeps the end iterator inside the list: six members give the first four, two
    // give both.
    return {members.begin(),
            members.begin() + static_cast<std::ptrdiff_t>(std::min(members.size(), MAX_CANDIDATES))};
}

} // namespace

NodeValue DisplayChooseCharacterNodeBase::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_RESULT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    // Until Execute has marked the record there is no pick to fetch, so it is handed on as it
    // stands and no card is needed.
    if (!_result->WasChosen()) return NodeValue(_result);
    const ChoiceCardController* card =
        EventManagerService::Get("EventManager.GetPlayerChoice").GetPlayerChoice();
    if (!card) throw std::runtime_error("No choice card has been kept yet");
    Character* picked = &card->GetCharacterValue();
    const auto candidates = Candidates();
    // A card showing someone outside the candidates leaves the earlier Result in place.
    if (std::ranges::find(candidates, picked) != candidates.end()) _result->Result = picked;
    return NodeValue(_result);
}

void DisplayChooseCharacterNode::Execute(NodeCanvas& canvas) {
    for (int32_t k = 0; k < 4; ++k)
        GetInputValue(Input(INPUT_CHARACTER_1_INDEX + k), _characters.at(static_cast<size_t>(k)), canvas);
    // Marked before the cards go up, so that later pulls of the output look at the kept card.
    _result->SetWasChosen(true);
    auto& events = QuelvarEventManager::Get(GetID());
    events.DisplayChoiceContent(_characters);
    events.SetIgnoreLockForCharacterChoice(_ignoreCharacterLock);
}

void DisplayChooseCharacterNode::LoadFields(platform::AssetReader& reader) {
    for (size_t k = 0; k < _characters.size(); ++k)
        reader.Reference(CHARACTER_FIELDS[k], _characters[k]);
    _ignoreCharacterLock = reader.Optional<bool>("_ignoreCharacterLock");
}

void DisplayChooseCharacterListNode::Execute(NodeCanvas& canvas) {
    // An unconnected list reads as an empty one: no cards.
    GetInputValue(Input(INPUT_CHARACTER_LIST_INDEX), _characters, canvas);
    _result->SetWasChosen(true);
    const size_t count = _characters ? _characters->Elements.size() : 0;
    // Five candidates stop here too, which keeps the copy below within its four slots. The record
    // is already marked as chosen by then.
    if (count == 0 || count > MAX_CANDIDATES) return;
    // Slots beyond the list stay null: two candidates leave the last two empty.
    std::array<Character*, 4> candidates{};
    std::ranges::copy(_characters->Elements, candidates.begin());
    QuelvarEventManager::Get(GetID()).DisplayChoiceContent(candidates);
}

std::vector<Character*> DisplayChooseCharacterListNode::Candidates() const {
    return _characters ? FirstFour(_characters->Elements) : std::vector<Character*>{};
}

const PlayerCharacterDecision& GetCharacterResultNodeBase::CurrentCharacterDecision() const {
    if (!_currentDecision) throw std::runtime_error("No decision has been read from the Result input");
    // Bound to a reference so that typeid below names the decision's actual class and not the
    // declared base.
    const PlayerDecision& decision = *_currentDecision;
    const auto* character = dynamic_cast<const PlayerCharacterDecision*>(&decision);
    if (!character) {
        throw WrongDecisionTypeException(ReadableTypeName(typeid(PlayerCharacterDecision)),
                                         ReadableTypeName(typeid(decision)));
    }
    return *character;
}

void GetCharacterResultNodeBase::Execute(NodeCanvas& canvas) {
    // Must come first: CurrentCharacterDecision and later pulls of the character output work from
    // the decision stored here.
    GetInputValue(Input(INPUT_RESULT_INDEX), _currentDecision, canvas);
    Character* picked = CurrentCharacterDecision().Result;
    const auto options = ReadOptions(canvas);
    // Set before the match, so the event keeps this outcome even if the pick fits no option and
    // the node throws. Other kinds of event are left alone.
    if (auto* survivalEvent = dynamic_cast<SurvivalEvent*>(ParentEvent()))
        survivalEvent->SetWasEventSuccessful(picked != nullptr);
    // The first match wins, and null compares like any member: with options A, null, B, null, an
    // absent pick follows output 1.
    const auto match = std::ranges::find(options, picked);
    if (match == options.end()) throw WrongDecisionConnectionExcpetion(GetID());
    const auto output = static_cast<int32_t>(match - options.begin());
    if (!Output(output).IsConnected()) throw NotConnectedOutputException(GetID(), output);
    ContinueFlow(output, canvas);
}

NodeValue GetCharacterResultNodeBase::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_CHARACTER_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    // Gives the pick from the decision the last Execute read. The input is not pulled here, so
    // asking before any run throws.
    return NodeValue(CurrentCharacterDecision().Result);
}

std::vector<Character*> GetCharacterResultNode::ReadOptions(NodeCanvas& canvas) {
    for (int32_t k = 0; k < 4; ++k)
        GetInputValue(Input(INPUT_CHARACTER_1_INDEX + k), _characters.at(static_cast<size_t>(k)), canvas);
    // Empty slots are kept, since an option's position is its output number.
    return {_characters.begin(), _characters.end()};
}

void GetCharacterResultNode::LoadFields(platform::AssetReader& reader) {
    for (size_t k = 0; k < _characters.size(); ++k)
        reader.Reference(CHARACTER_FIELDS[k], _characters[k]);
}

std::vector<Character*> GetCharacterResultListNode::ReadOptions(NodeCanvas& canvas) {
    // An unconnected list reads as empty: the run still sets the event's
    // success, and then finds no option to follow.
    const auto list =
        GetInputValue<std::shared_ptr<CharacterNodeList>>(Input(INPUT_CHARACTER_LIST_INDEX), canvas);
    // The cut to four keeps matches on outputs 0 to 3, clear of output 4, which carries the
    // character.
    return list ? FirstFour(list->Elements) : std::vector<Character*>{};
}

} // namespace quelvar
