/*
 * Offers up to three resource amounts and later settles the player's answer. The display node
 * shows the offer and keeps a shared decision, which its GetValue fills from the ID of the kept
 * card. The result node reads that decision, records the event's success, spends the amount if the
 * decision says so and follows the card's output. Card IDs run against the order of the options,
 * so both nodes subtract the ID from RES_1_CARD_ID to get an index.
 */
#include "nodes/crew/ResourceChoiceNodes.h"

#include "graph/events/EventManagerService.h"
#include "graph/events/SurvivalEvent.h"
#include "nodes/crew/CrewAccess.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "station/cards/ChoiceCardController.h"
#include "survival/crew/Character.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/ItemManager.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <fmt/format.h>

#include <stdexcept>
#include <typeinfo>

namespace quelvar {

namespace {

constexpr const char* RESOURCE_FIELDS[] = {"_resource1", "_resource2", "_resource3"};

// Throws when no card is kept, so callers can use the reference without a check of their own.
ChoiceCardController& KeptCard() {
    ChoiceCardController* card = EventManagerService::Get("EventManager.GetPlayerChoice").GetPlayerChoice();
    if (!card) throw std::runtime_error("No choice card has been kept yet");
    return *card;
}

} // namespace

void DisplayChooseResourceNode::OnNodeValidate() {
    // The sign of an amount matters only when the chosen resource is to be spent.
    if (!_useResource) return;
    for (size_t k = 0; k < _resources.size(); ++k) {
        // The kind inputs are 1, 3 and 5; the amount inputs between them are not looked at.
        const size_t kindInput = INPUT_RES_1_INDEX + 2 * k;
        const bool kindConnected = Inputs().size() > kindInput && Inputs()[kindInput]->IsConnected();
        // A kind that comes through a connection is unknown until the graph runs, so only authored
        // kinds are judged here. Execute repeats the test on the values it has read.
        if (_resources[k].Resource && _resources[k].Amount < 0 && !kindConnected) {
            LogMessage(fmt::format(RESOURCE_IS_NEGATIVE_ERROR, k + 1, _resources[k].Amount),
                       EMessageType::ERROR);
        }
    }
}

void DisplayChooseResourceNode::Execute(NodeCanvas& canvas) {
    for (int32_t k = 0; k < 3; ++k)
        GetInputValue(Input(INPUT_RES_1_INDEX + 2 * k), _resources.at(static_cast<size_t>(k)).Resource,
                      canvas);
    for (int32_t k = 0; k < 3; ++k)
        GetInputValue(Input(INPUT_RES_1_AMOUNT_INDEX + 2 * k), _resources.at(static_cast<size_t>(k)).Amount,
                      canvas);
    // Read before the amounts are tested, because the test depends on it.
    GetInputValue(Input(INPUT_USE_RES_INDEX), _useResource, canvas);
    if (_useResource) {
        for (size_t k = 0; k < _resources.size(); ++k) {
            // A negative amount is only logged, and the offer still goes out. An amount without a
            // resource is ignored.
            if (_resources[k].Resource && _resources[k].Amount < 0)
                platform::Log::Error(RESOURCE_IS_NEGATIVE_ERROR, k + 1, _resources[k].Amount);
        }
    }
    // The flag travels inside the decision, which is how the result node learns whether to spend.
    _result->UseResource = _useResource;
    _result->SetWasChosen(true);
    QuelvarEventManager::Get(GetID()).DisplayChoiceContent(_useResource, _resources[0], _resources[1],
                                                           _resources[2]);
}

NodeValue DisplayChooseResourceNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_RESULT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    // Before Execute has made an offer there is no card to ask for, so the decision goes out as it
    // stands.
    if (!_result->WasChosen()) return NodeValue(_result);
    const int32_t cardId = KeptCard().GetCardId();
    _result->SetChoosenNumber(cardId);
    switch (cardId) {
    case NO_CHOICE_CARD_ID:
        // An empty resource replaces whatever an earlier answer left in the decision.
        _result->Result = GameResource();
        break;
    case RES_3_CARD_ID:
    case RES_2_CARD_ID:
    case RES_1_CARD_ID:
        // The card RES_1_CARD_ID gives index 0, and an ID one lower gives index 1. The decision
        // receives a clone, not the option itself.
        _result->Result = _resources.at(static_cast<size_t>(RES_1_CARD_ID - cardId)).Clone();
        break;
    default:
        // The number is already stored but Result keeps its earlier value; the result node throws
        // on such a number.
        break;
    }
    return NodeValue(_result);
}

void DisplayChooseResourceNode::LoadFields(platform::AssetReader& reader) {
    // An offered amount may have no resource: its card stays off.
    for (size_t k = 0; k < _resources.size(); ++k) {
        const auto resource = reader.Nested(RESOURCE_FIELDS[k]);
        resource->Reference("Resource", _resources[k].Resource);
        _resources[k].Amount = resource->Optional<int>("Amount");
    }
    _useResource = reader.Optional<bool>("_useResource");
}

// Both Execute and GetValue go through this check, since the input may carry another kind of
// decision. It throws if none has been read yet, so Execute has to run before the resource is
// pulled.
const PlayerResourceDecision& GetResourceResultNode::CurrentResourceDecision() const {
    if (!_currentDecision) throw std::runtime_error("No decision has been read from the Result input");
    const PlayerDecision& decision = *_currentDecision;
    const auto* resource = dynamic_cast<const PlayerResourceDecision*>(&decision);
    if (!resource) {
        throw WrongDecisionTypeException(ReadableTypeName(typeid(PlayerResourceDecision)),
                                         ReadableTypeName(typeid(decision)));
    }
    return *resource;
}

// Moves the chosen amount from being held by the card to being spent. The order counts: the hold
// is released, the card is marked so that the release is not repeated, and then the amount is
// removed.
void GetResourceResultNode::Spend(const GameResource& chosen, NodeCanvas& canvas) const {
    ItemManager* items = ItemManager::Instance();
    if (!items) throw MissingValueException(GetID(), "the scene's ItemManager");
    Resource& kind = Require(chosen.Resource, GetID(), "the chosen resource");
    PlayerResources& store = items->GetPlayerResources();
    store.Unlock(chosen);
    // The kept card no longer holds the amount: the night's reset must not give it back again.
    KeptCard().MarkResourceSpent();
    // The line reports what the store removed, not what was asked for: if 5 were asked for and 3
    // removed, it shows 3.
    const int removed = store.RemoveResourceAndGetRemovedAmount(kind, chosen.Amount);
    QuelvarEventManager::Get(GetID()).DisplayTextIconContent(&canvas, ETextIconContentType::SUBTRACTION,
                                                             static_cast<float>(removed), kind, false);
}

void GetResourceResultNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(INPUT_RESULT_INDEX), _currentDecision, canvas);
    const PlayerResourceDecision& decision = CurrentResourceDecision();
    const int32_t chosen = decision.ChoosenNumber();
    // Success means only that some card other than no choice was taken; whether anything is spent
    // plays no part.
    if (auto* survivalEvent = dynamic_cast<SurvivalEvent*>(ParentEvent()))
        survivalEvent->SetWasEventSuccessful(chosen != DisplayChooseResourceNode::NO_CHOICE_CARD_ID);
    int32_t output = OUTPUT_NO_CHOICE_INDEX;
    switch (chosen) {
    case DisplayChooseResourceNode::NO_CHOICE_CARD_ID:
        break;
    case DisplayChooseResourceNode::RES_3_CARD_ID:
    case DisplayChooseResourceNode::RES_2_CARD_ID:
    case DisplayChooseResourceNode::RES_1_CARD_ID:
        // With the flag false the store is left alone and the choice only directs the flow.
        if (decision.UseResource) Spend(decision.Result, canvas);
        // The same subtraction as in the display node, so the first option's card leaves on output
        // 0.
        output = DisplayChooseResourceNode::RES_1_CARD_ID - chosen;
        break;
    default:
        throw WrongDecisionConnectionExcpetion(GetID());
    }
    if (!Output(output).IsConnected()) throw NotConnectedOutputException(GetID(), output);
    ContinueFlow(output, canvas);
}

NodeValue GetResourceResultNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_RES_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    // Hands out a clone in a new wrapper, not the resource kept in the decision.
    return NodeValue(std::make_shared<GameResourceValue>(CurrentResourceDecision().Result.Clone()));
}

// Takes the offer and the spending flag. _result is left out, so the copy keeps a decision of its
// own.
void DisplayChooseResourceNode::CopyAuthoredFields(const Node& from) {
    const auto& source = static_cast<const DisplayChooseResourceNode&>(from);
    for (size_t k = 0; k < _resources.size(); ++k) {
        _resources[k] = GameResource(source._resources[k].Resource, source._resources[k].Amount);
    }
    _useResource = source._useResource;
}

} // namespace quelvar
