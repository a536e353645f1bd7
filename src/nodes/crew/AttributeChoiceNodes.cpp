/*
 * Lets the player choose among four attributes, tests an attribute against a random roll, and
 * shifts crew needs by attitude to a personality. DisplayChooseAttributeNode shows the choice and
 * hands out a decision object; GetAttributeResultNode reads that decision, rolls for it, records
 * the test and leaves through the output of the chosen attribute. TestAttributeNode makes the same
 * kind of roll without a choice and splits into success and failure. Both tests share TestedValue
 * and RollAgainst, so a change there affects both.
 */
#include "nodes/crew/AttributeChoiceNodes.h"

#include "graph/events/EventManagerService.h"
#include "graph/events/SurvivalEvent.h"
#include "nodes/crew/CrewAccess.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "station/cards/ChoiceCardController.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterAttributeValue.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterNeed.h"
#include "survival/events/QuelvarEventManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace quelvar {

namespace {

// The position in this list is the attribute's slot, which is also its place among the inputs, its
// choice number and its output branch.
constexpr const char* ATTRIBUTE_FIELDS[] = {"_attribute1", "_attribute2", "_attribute3", "_attribute4"};

void LoadAttributes(platform::AssetReader& reader, std::array<CharacterAttribute*, 4>& attributes) {
    for (size_t k = 0; k < attributes.size(); ++k)
        reader.Reference(ATTRIBUTE_FIELDS[k], attributes[k]);
}

// The value an attribute test reads: the crew's team value, the member's value, or 0.
float TestedValue(const CharacterAttribute& attribute, const Character* member, bool isTeam,
                  std::string_view nodeId) {
    // The team flag wins: a member passed along with it is ignored.
    if (isTeam) return CharacterAttribute::CalculateTeamAttributeValue(attribute.Id());
    // Without a member the modifier alone sets the threshold, so a modifier of 0.3 gives 0.3.
    if (!member) return 0.0f;
    const auto* value = member->RuntimeData().GetAttributeById(attribute.Id());
    if (!value) throw MissingValueException(nodeId, "the member's value of " + attribute.Name());
    return value->Value();
}

// The roll is drawn before the modifier is read, so a random modifier is drawn after it.
struct Roll {
    float Value = 0;
    float Threshold = 0;
    bool Passed = false;
};

// A value of 0.5 with a modifier of 0.2 gives a threshold of 0.7: a roll of 0.6 passes, 0.8 fails.
// The sum is clamped, so 0.9 plus 0.3 counts as 1. The modifier comes as a callable, which lets
// the caller delay reading its input until the roll is drawn.
template <typename ReadModifier> Roll RollAgainst(float value, ReadModifier readModifier) {
    Roll roll;
    roll.Value = platform::Random::Range(0.0f, 1.0f);
    roll.Threshold = std::clamp(value + readModifier(), 0.0f, 1.0f);
    roll.Passed = roll.Value <= roll.Threshold;
    return roll;
}

} // namespace

void DisplayChooseAttributeNode::Execute(NodeCanvas& canvas) {
    for (int32_t k = 0; k < 4; ++k)
        GetInputValue(Input(ATTRIBUTE_1_INPUT_INDEX + k), _attributes.at(static_cast<size_t>(k)), canvas);
    GetInputValue(Input(CHARACTER_INPUT_INDEX), _character, canvas);
    GetInputValue(Input(IS_TEAM_INPUT_INDEX), _isTeam, canvas);
    // Set when the choice is put on display, before the player has answered; from then on GetValue
    // looks for the kept choice card.
    _result->SetWasChosen(true);
    _result->SetIsTeam(_isTeam);
    _result->SetCharacter(_character);
    // A team choice is shown without a character, even if one is set.
    QuelvarEventManager::Get(GetID()).DisplayChoiceContent(
        _isTeam ? nullptr : _character, {_attributes[0], _attributes[1], _attributes[2], _attributes[3]});
}

NodeValue DisplayChooseAttributeNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != RESULT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    // Until Execute has run there is no card to consult, so the decision goes out as it is.
    if (!_result->WasChosen()) return NodeValue(_result);
    const ChoiceCardController* card =
        EventManagerService::Get("EventManager.GetPlayerChoice").GetPlayerChoice();
    if (!card) throw std::runtime_error("No choice card has been kept yet");
    const CharacterAttribute& chosen = card->GetAttributeValue();
    // Attributes are compared by address, and the first match wins: if slots 0 and 2 hold the same
    // attribute, the choice number is 0. An attribute found in no slot leaves the decision's
    // number and result as they were.
    const auto match = std::ranges::find(_attributes, &chosen);
    if (match != _attributes.end()) {
        _result->SetChoosenNumber(static_cast<int32_t>(match - _attributes.begin()));
        _result->SetResult(*match);
    }
    return NodeValue(_result);
}

void DisplayChooseAttributeNode::LoadFields(platform::AssetReader& reader) {
    LoadAttributes(reader, _attributes);
    reader.Reference("_character", _character);
    _isTeam = reader.Optional<bool>("_isTeam");
}

// Turns the stored decision into an attribute decision, or throws: one error if Execute has not
// read a decision yet, another that names both types if the decision is of a different kind.
const PlayerAttributeDecision& GetAttributeResultNode::CurrentAttributeDecision() const {
    if (!_currentDecision) throw std::runtime_error("No decision has been read from the Result input");
    const PlayerDecision& decision = *_currentDecision;
    // The pointer form of the cast gives null on a mismatch, which allows the more telling
    // exception below.
    const auto* attribute = dynamic_cast<const PlayerAttributeDecision*>(&decision);
    if (!attribute) {
        throw WrongDecisionTypeException(ReadableTypeName(typeid(PlayerAttributeDecision)),
                                         ReadableTypeName(typeid(decision)));
    }
    return *attribute;
}

// Rolls for the chosen attribute and files the outcome as a statistics entry. The entry is filled
// in stages: who is tested before the roll, the attribute and the outcome after it.
bool GetAttributeResultNode::IsSuccessful(const PlayerAttributeDecision& decision, NodeCanvas& canvas) {
    const CharacterAttribute* attribute = decision.Result();
    if (!attribute) throw MissingValueException(GetID(), "a chosen attribute");
    TestStatsEntry entry;
    entry.IsCrewTest = decision.IsTeam();
    // A team test names no single character, so these fields are filled only for a member's own
    // test.
    if (!decision.IsTeam() && decision.Character()) {
        entry.IsCaptain = decision.Character()->RuntimeData().IsCaptain();
        entry.TestedCharacterId = decision.Character()->ID();
    }
    const float value = TestedValue(*attribute, decision.Character(), decision.IsTeam(), GetID());
    const Roll roll = RollAgainst(value, [&] {
        GetInputValue(Input(SUCCESS_MODIFIER_INPUT_INDEX), _successModifier, canvas);
        return _successModifier;
    });
    // A test with neither a team nor a member is filed under the captain. This affects only the
    // entry, as the roll is already made.
    if (entry.TestedCharacterId.empty() && !entry.IsCrewTest) {
        entry.IsCaptain = true;
        entry.TestedCharacterId = Require(CrewInPlay(GetID()).GetCaptain(), GetID(), "a captain").ID();
    }
    entry.TestedAttributeId = attribute->Id();
    entry.IsPassed = roll.Passed;
    // Without a statistics journal in the scene the entry is skipped, as for every other entry.
    if (auto* stats = StatsManager::Instance()) stats->AddTestStatsEntry(entry);
    return roll.Passed;
}

void GetAttributeResultNode::OnNodeValidate() {
    ValidateResultInput(RESULT_INPUT_INDEX);
}

void GetAttributeResultNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(RESULT_INPUT_INDEX), _currentDecision, canvas);
    const PlayerAttributeDecision& decision = CurrentAttributeDecision();
    const CharacterAttribute* chosen = decision.Result();
    // Refreshed before the lookup below, which compares the chosen attribute with these slots.
    for (int32_t k = 0; k < 4; ++k)
        GetInputValue(Input(ATTRIBUTE_1_INPUT_INDEX + k), _attributes.at(static_cast<size_t>(k)), canvas);
    // Stored before the flow continues, so nodes further on can read it from the success output.
    _success = IsSuccessful(decision, canvas);
    // Only a SurvivalEvent keeps an outcome; under other parents this step is skipped.
    if (auto* survivalEvent = dynamic_cast<SurvivalEvent*>(ParentEvent()))
        survivalEvent->SetWasEventSuccessful(_success);
    // The slot of the chosen attribute is the output to follow, so the third attribute leaves
    // through output 2. The choice node and this one must offer the same attributes, otherwise the
    // lookup throws.
    const auto match = std::ranges::find(_attributes, chosen);
    if (match == _attributes.end()) throw WrongDecisionConnectionExcpetion(GetID());
    const auto branch = static_cast<int32_t>(match - _attributes.begin());
    // Only the branch about to be taken is checked, so outputs of the other attributes may stay
    // unconnected.
    if (!Output(branch).IsConnected()) throw NotConnectedOutputException(GetID(), branch);
    ContinueFlow(branch, canvas);
}

NodeValue GetAttributeResultNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    // Returns the outcome of the last Execute without rolling again, so repeated reads agree.
    if (outputIndex == SUCCESS_OUTPUT_INDEX) return _success;
    if (outputIndex == ATTRIBUTE_OUTPUT_INDEX) return NodeValue(CurrentAttributeDecision().Result());
    throw NotExistingOutputException(GetID(), outputIndex);
}

void GetAttributeResultNode::LoadFields(platform::AssetReader& reader) {
    LoadAttributes(reader, _attributes);
    _successModifier = reader.Optional<float>("_successModifier");
}

// Shared by Execute and GetValue, so the attribute output gives the current input value even if
// the flow has not reached this node.
void TestAttributeNode::ReadSubject(NodeCanvas& canvas) {
    GetInputValue(Input(CHARACTER_INPUT_INDEX), _character, canvas);
    GetInputValue(Input(IS_TEAM_INPUT_INDEX), _isTeam, canvas);
    GetInputValue(Input(ATTRIBUTE_INPUT_INDEX), _attribute, canvas);
}

void TestAttributeNode::OnNodeValidate() {
    EventNode::OnNodeValidate();
    const auto connected = [this](int32_t index) {
        // The size is tested first, because the node may have fewer inputs than the index asks
        // for.
        return Inputs().size() > static_cast<size_t>(index) && Input(index).IsConnected();
    };
    // A connected input counts as present here, since its value is known only when the graph runs.
    if (!_attribute && !connected(ATTRIBUTE_INPUT_INDEX)) {
        LogMessage(fmt::format("Attribute value is null or not connected: {0}", GetID()),
                   EMessageType::ERROR);
    }
    // A missing member counts as 0, so a modifier of 0 or less leaves a threshold of 0 after
    // clamping. With -0.2 the sum is -0.2 and the threshold 0.
    if (!_isTeam && !_character && !connected(CHARACTER_INPUT_INDEX) && _successModifier <= 0) {
        LogMessage(fmt::format("This will always be FAILURE:, {0}", GetID()), EMessageType::WARNING);
    }
}

void TestAttributeNode::Execute(NodeCanvas& canvas) {
    ReadSubject(canvas);
    const CharacterAttribute& attribute = Require(_attribute, GetID(), "an attribute");
    const std::string mode = _isTeam ? "Team" : _character ? _character->Name() : "None";
    const float value = TestedValue(attribute, _character, _isTeam, GetID());
    const Roll roll = RollAgainst(value, [&] {
        GetInputValue(Input(SUCCESS_MODIFIER_INPUT_INDEX), _successModifier, canvas);
        return _successModifier;
    });
    // Logged after the roll, because the modifier field is refreshed during it. "Original Value"
    // is the attribute alone, while "Value" is the clamped threshold.
    platform::Log::Info(
        "Mode: {0} | Original Value: {1} | Modifier: {2} | Value: {3} | Random: {4} | Result: {5}", mode,
        value, _successModifier, roll.Threshold, roll.Value, roll.Passed ? "True" : "False");
    ContinueFlow(roll.Passed ? SUCCESS_OUTPUT_INDEX : FAILURE_OUTPUT_INDEX, canvas);
}

NodeValue TestAttributeNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    ReadSubject(canvas);
    if (outputIndex != ATTRIBUTE_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return NodeValue(_attribute);
}

void TestAttributeNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_attribute", _attribute);
    _successModifier = reader.Optional<float>("_successModifier");
    reader.Reference("_character", _character);
    _isTeam = reader.Optional<bool>("_isTeam");
}

// Changes one need of each living crew member by that member's attitude to the personality. The
// two amounts can come from inputs; the personality and the need are the authored ones and are
// checked before anyone is changed.
void MakePersonalityChoiceNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(INCREASE_INPUT_INDEX), _increaseAmount, canvas);
    GetInputValue(Input(DECREASE_INPUT_INDEX), _decreaseAmount, canvas);
    const PersonalityProfile& personality = Require(_personality, GetID(), "a personality profile");
    const CharacterNeed& need = Require(_need, GetID(), "a need");
    for (Character* member : CrewInPlay(GetID()).GetLiveCharacters()) {
        float change = 0.0f;
        switch (member->StaticData().GetAttitudeTowardsPersonalityProfile(personality)) {
        case AttitudeTowardsPersonalityProfile::NEGATIVE:
            // The decrease is entered as a positive amount and negated here: 0.2 changes the need
            // by -0.2.
            change = -_decreaseAmount;
            break;
        case AttitudeTowardsPersonalityProfile::POSITIVE:
            change = _increaseAmount;
            break;
        // A neutral member keeps a change of 0, which is still passed to ChangeNeedValue below.
        case AttitudeTowardsPersonalityProfile::NEUTRAL:
            break;
        }
        member->RuntimeData().ChangeNeedValue(need.Id(), change);
    }
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void MakePersonalityChoiceNode::LoadFields(platform::AssetReader& reader) {
    _increaseAmount = reader.Optional<float>("_increaseAmount");
    _decreaseAmount = reader.Optional<float>("_decreaseAmount");
    reader.Reference("_personality", _personality);
    reader.Reference("_need", _need);
}

} // namespace quelvar
