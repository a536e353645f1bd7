/*
 * Runs the flow nodes that change a crew member's statuses, needs, attributes or history, or add a
 * member to the crew. An Execute pulls its inputs into the node's own fields, which LoadFields may
 * have filled from the asset, makes the change and continues through "Out". The need and attribute
 * nodes share one template and differ in their Apply, their field names and when they check the
 * flow outputs. Two conditions hold changes back: running on a goal's canvas, and an expedition
 * whose member is already known to return.
 */
#include "nodes/crew/CharacterChangeNodes.h"

#include "graph/events/ExpeditionEvent.h"
#include "outcomes/goals/Goal.h"
#include "platform/assets/AssetReader.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterManager.h"
#include "survival/crew/CharacterNeed.h"
#include "survival/crew/CharacterStatus.h"

#include <algorithm>

namespace quelvar {

namespace {

// Once the return of an expedition is decided in its member's favour, nothing
// later in that event may keep them away.
bool IsReturnDecided(const QuelvarEvent* event) {
    // The cast gives null for a null event as well as for another kind of event, so both count as
    // undecided. CharacterReturned is asked only once the return has been evaluated.
    const auto* expedition = dynamic_cast<const ExpeditionEvent*>(event);
    return expedition && expedition->ReturnEvaluated() && expedition->CharacterReturned();
}

bool IsGoalCanvas(const NodeCanvas& canvas) {
    // Casting the address makes a canvas of another kind yield null, where a reference cast would
    // throw.
    return dynamic_cast<const Goal*>(&canvas) != nullptr;
}

} // namespace

void CharacterChangeNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_character", _character);
}

Character& CharacterChangeNode::RequireCharacter() const {
    if (!_character) throw MissingValueException(GetID(), "a character");
    return *_character;
}

void AddStatusNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(CHARACTER_INPUT_INDEX), _character, canvas);
    GetInputValue(Input(STATUS_INPUT_INDEX), _status, canvas);
    // This path has no flow check: an open "Out" fails in the continuation.
    if (!IsGoalCanvas(canvas) && IsReturnDecided(ParentEvent()) && _status &&
        _status->PreventsReturnFromExpedition()) {
        // Leaving here also skips RequireCharacter, so a missing member does not fail the node on
        // this path.
        ContinueFlow(OUTPUT_OUT_INDEX, canvas);
        return;
    }
    // Checked before the status is added, so a node that fails for an open output leaves the
    // member as they were.
    CheckAreAllFlowOutputsConnected();
    RequireCharacter().RuntimeData().AddStatus(_status);
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void AddStatusNode::LoadFields(platform::AssetReader& reader) {
    _runOnStatusEnterEvent = reader.Optional<bool>("_runOnStatusEnterEvent");
    CharacterChangeNode::LoadFields(reader);
    reader.Reference("_status", _status);
}

void RemoveStatusNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(CHARACTER_INPUT_INDEX), _character, canvas);
    GetInputValue(Input(STATUS_INPUT_INDEX), _status, canvas);
    // The member is required even if there turns out to be no status to remove.
    auto& member = RequireCharacter().RuntimeData();
    // A missing status or one not held is passed over and the flow still goes on. The output check
    // comes afterwards, so a removal stands even when that check fails.
    if (_status && member.HasStatus(_status->Id())) member.RemoveStatus(_status);
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void RemoveStatusNode::LoadFields(platform::AssetReader& reader) {
    _runOnStatusExitEvent = reader.Optional<bool>("_runOnStatusExitEvent");
    CharacterChangeNode::LoadFields(reader);
    reader.Reference("_status", _status);
}

template <typename Property> void CharacterValueNode<Property>::Execute(NodeCanvas& canvas) {
    // ModifyAttributeNode checks here, before anything is read or changed. The other kinds check
    // after the change, so a failed check leaves their change in place.
    if (_flowCheck == FlowCheck::BEFORE_CHANGE) CheckAreAllFlowOutputsConnected();
    GetInputValue(Input(CHARACTER_INPUT_INDEX), _character, canvas);
    GetInputValue(Input(AMOUNT_INPUT_INDEX), _amount, canvas);
    // Where the node changes nothing, neither a member nor a property is demanded: a need change
    // on a goal's canvas runs through without them.
    if (ChangesOn(canvas)) {
        auto& member = RequireCharacter().RuntimeData();
        if (!_property) throw MissingValueException(GetID(), _propertyField);
        Apply(member, _property->Id(), _amount);
    }
    if (_flowCheck == FlowCheck::AFTER_CHANGE) CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

template <typename Property> void CharacterValueNode<Property>::LoadFields(platform::AssetReader& reader) {
    // The field names come from the subclass constructor, so one loader reads "_changeAmount" for
    // the modifying kinds and "_valueToSet" for the setting kinds.
    reader.Reference(_propertyField, _property);
    _amount = reader.Optional<float>(_amountField);
    CharacterChangeNode::LoadFields(reader);
}

// The template bodies are visible only in this file, so these lines supply the code for both
// property types. A further property type needs its own line here, or it will not link.
template class CharacterValueNode<CharacterNeed>;
template class CharacterValueNode<CharacterAttribute>;

// A decided return switches to the limited change, in line with AddStatusNode leaving out a status
// that would prevent the return.
void ModifyNeedNode::Apply(RuntimeCharacterData& member, const std::string& needId, float amount) {
    if (IsReturnDecided(ParentEvent()))
        member.ChangeNeedValueWithLimit(needId, amount);
    else
        member.ChangeNeedValue(needId, amount);
}

// Goals read a need change's inputs but leave the need alone.
void ModifyNeedNode::OnNodeValidate() {
    // The size is tested first so that Input is never asked for an index the node lacks: with one
    // input, index 1 counts as open.
    const auto open = [this](int32_t index) {
        return Inputs().size() <= static_cast<size_t>(index) || !Input(index).IsConnected();
    };
    if (open(FLOW_INPUT_INDEX)) LogMessage("No flow input connected to Modify need", EMessageType::WARNING);
    // A member stored on the node makes up for an open input. The need has no input of its own, so
    // below only the stored one counts.
    if (open(CHARACTER_INPUT_INDEX) && !_character) {
        LogMessage("No Character set nor connected in Modify need", EMessageType::ERROR);
    }
    if (!StoredProperty()) LogMessage("No Character Need connected in Modify need", EMessageType::ERROR);
}

bool ModifyNeedNode::ChangesOn(const NodeCanvas& canvas) const {
    return !IsGoalCanvas(canvas);
}

// A decided return plays no part here, unlike in ModifyNeedNode.
void SetNeedNode::Apply(RuntimeCharacterData& member, const std::string& needId, float value) {
    member.SetNeedValue(needId, value);
}

void ModifyAttributeNode::Apply(RuntimeCharacterData& member, const std::string& attributeId, float amount) {
    member.ChangeAttributeValue(attributeId, amount);
}

void SetAttributeNode::Apply(RuntimeCharacterData& member, const std::string& attributeId, float value) {
    member.SetAttributeValue(attributeId, value);
}

void AddCrewMemberNode::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    GetInputValue(Input(CHARACTER_INPUT_INDEX), _character, canvas);
    auto* manager = CharacterManager::Instance();
    CharacterList* crew = manager ? manager->GetCharacterList() : nullptr;
    // A missing crew list fails the node even when there is no member to add.
    if (!crew) throw MissingValueException(GetID(), "the crew list of the character manager");
    const auto& members = crew->CharactersInGame();
    // With three in the crew a new member becomes the fourth; with four nobody is added. A full
    // crew, a missing member and a duplicate all still continue through "Out".
    if (crew->GetCharacterCount() < MAX_CREW_SIZE && _character &&
        std::ranges::find(members, _character) == members.end())
        crew->AddCharToList(_character);
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void AddCharacterHistoryTextNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(INPUT_TEXT_INDEX), _text, canvas);
    GetInputValue(Input(CHARACTER_INPUT_INDEX), _character, canvas);
    CheckAreAllFlowOutputsConnected();
    if (_character) _character->RuntimeData().AddTextUpdate(_text);
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void AddCharacterHistoryTextNode::LoadFields(platform::AssetReader& reader) {
    _text = reader.Optional<platform::LocalizedString>("_text");
    CharacterChangeNode::LoadFields(reader);
}

} // namespace quelvar
