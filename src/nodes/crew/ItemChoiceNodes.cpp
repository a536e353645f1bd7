/*
 * Offers up to three items and later acts on the player's answer. The display node keeps a shared
 * PlayerItemDecision, which its GetValue fills from the kept choice card when the result is
 * pulled. A result node reads that decision, records the survival event's success, uses the item
 * by its own rule and follows the output whose option is the same item. The display node has to
 * run first, because until then its decision goes out unfilled.
 */
#include "nodes/crew/ItemChoiceNodes.h"

#include "graph/events/EventManagerService.h"
#include "graph/events/SurvivalEvent.h"
#include "platform/assets/AssetReader.h"
#include "station/cards/ChoiceCardController.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/IItem.h"
#include "survival/items/Item.h"
#include "survival/items/ItemManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace quelvar {

namespace {

constexpr const char* ITEM_FIELDS[] = {"_item1", "_item2", "_item3"};
constexpr const char* USE_ITEM_FIELDS[] = {"_useItem1", "_useItem2", "_useItem3"};

void LoadItems(platform::AssetReader& reader, std::array<IItem*, 3>& items) {
    for (size_t k = 0; k < items.size(); ++k)
        reader.Reference(ITEM_FIELDS[k], items[k]);
}

} // namespace

void DisplayChooseItemNode::Execute(NodeCanvas& canvas) {
    for (int32_t k = 0; k < 3; ++k)
        GetInputValue(Input(INPUT_ITEM_1_INDEX + k), _items.at(static_cast<size_t>(k)), canvas);
    // Marks the decision as live when the offer is made, not when the player answers; GetValue
    // looks for a card only after this.
    _result->SetWasChosen(true);
    QuelvarEventManager::Get(GetID()).DisplayChoiceContent({_items[0], _items[1], _items[2], nullptr}, true);
}

NodeValue DisplayChooseItemNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_RESULT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    if (!_result->WasChosen()) return NodeValue(_result);
    const ChoiceCardController* card =
        EventManagerService::Get("EventManager.GetPlayerChoice").GetPlayerChoice();
    if (!card) throw std::runtime_error("No choice card has been kept yet");
    if (card->GetChoiceType() == EPlayerChoice::NO_CHOICE) {
        // Number 0 with a null Result stands for no choice, and picks count from 1: a card holding
        // the second item is found at position 1 and stored as 2.
        _result->SetChoosenNumber(0);
        _result->Result = nullptr;
        return NodeValue(_result);
    }
    IItem* picked = &card->GetItemValue();
    // Items are compared by pointer, and the first match wins if the same item is offered twice.
    // With no match the decision keeps its earlier number and Result.
    const auto match = std::ranges::find(_items, picked);
    if (match != _items.end()) {
        _result->SetChoosenNumber(static_cast<int32_t>(match - _items.begin()) + 1);
        _result->Result = picked;
    }
    return NodeValue(_result);
}

void DisplayChooseItemNode::LoadFields(platform::AssetReader& reader) {
    LoadItems(reader, _items);
}

// The Result input carries the general PlayerDecision type, so the concrete kind is checked here
// for both Execute and GetValue. The typeid of the reference names the actual type in the
// exception. The returned reference lives as long as _currentDecision holds the decision.
const PlayerItemDecision& ItemResultNodeBase::CurrentItemDecision() const {
    if (!_currentDecision) throw std::runtime_error("No decision has been read from the Result input");
    const PlayerDecision& decision = *_currentDecision;
    const auto* item = dynamic_cast<const PlayerItemDecision*>(&decision);
    if (!item) {
        throw WrongDecisionTypeException(ReadableTypeName(typeid(PlayerItemDecision)),
                                         ReadableTypeName(typeid(decision)));
    }
    return *item;
}

// An item that is not an Item gets a plain Use and a subtraction line. For an Item the outcome
// decides: no longer available gives the subtraction line, newly damaged gives the other line, and
// wear without either change gives none.
void ItemResultNodeBase::UseChosenItem(IItem& item, NodeCanvas& canvas) const {
    auto& events = QuelvarEventManager::Get(GetID());
    auto* durable = dynamic_cast<Item*>(&item);
    if (!durable) {
        item.Use();
        events.DisplayTextIconContent(&canvas, ETextIconContentType::SUBTRACTION, 1.0f, item, false);
        return;
    }
    // Has to be read before the use. Without it, an item that was already damaged would be
    // announced again at each further use.
    const bool wasDamaged = durable->IsDamaged();
    durable->UseItem(ItemManager::ITEM_DURABAILITY_USAGE());
    if (!durable->BaseRuntimeData().IsAvailable()) {
        events.DisplayTextIconContent(&canvas, ETextIconContentType::SUBTRACTION, 1.0f, item, false);
    } else if (durable->IsDamaged() && !wasDamaged) {
        events.DisplayTextIconContent(&canvas, true, item, false);
    }
}

void ItemResultNodeBase::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(INPUT_RESULT_INDEX), _currentDecision, canvas);
    IItem* picked = CurrentItemDecision().Result;
    ReadOptions(canvas);
    if (auto* survivalEvent = dynamic_cast<SurvivalEvent*>(ParentEvent()))
        survivalEvent->SetWasEventSuccessful(picked != nullptr);
    // Must come before the search: an empty option slot is null as well, so a null pick would
    // match it and follow that item's output.
    if (!picked) {
        if (!Output(OUTPUT_NO_CHOICE_INDEX).IsConnected())
            throw NotConnectedOutputException(GetID(), OUTPUT_NO_CHOICE_INDEX);
        ContinueFlow(OUTPUT_NO_CHOICE_INDEX, canvas);
        return;
    }
    // This rule needs no option index, so the item is used even if the search then finds no match.
    // The other rule has to wait for the index to find its flag.
    if (_useRule == UseRule::BEFORE_MATCHING) UseChosenItem(*picked, canvas);
    const auto match = std::ranges::find(_items, picked);
    if (match == _items.end()) throw WrongDecisionConnectionExcpetion(GetID());
    // Outputs 0 to 2 follow the order of the options, so a pick equal to the third item leaves on
    // output 2.
    const auto output = static_cast<int32_t>(match - _items.begin());
    if (_useRule == UseRule::AFTER_MATCH_WHEN_FLAGGED && _useItems.at(static_cast<size_t>(output)))
        UseChosenItem(*picked, canvas);
    if (!Output(output).IsConnected()) throw NotConnectedOutputException(GetID(), output);
    ContinueFlow(output, canvas);
}

// Relies on the decision that Execute stored; a pull before the first run throws.
NodeValue ItemResultNodeBase::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_ITEM_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return NodeValue(CurrentItemDecision().Result);
}

void GetItemResultNode::ReadOptions(NodeCanvas& canvas) {
    for (int32_t k = 0; k < 3; ++k)
        GetInputValue(Input(INPUT_ITEM_1_INDEX + k), _items.at(static_cast<size_t>(k)), canvas);
}

void GetItemResultNode::OnNodeValidate() {
    ValidateResultInput(INPUT_RESULT_INDEX);
    // A port index beyond the list counts as not connected.
    const auto connected = [](const auto& ports, size_t index) {
        return ports.size() > index && ports[index]->IsConnected();
    };
    for (size_t k = 0; k < _items.size(); ++k) {
        // An item output can be reached only if its option has an item, from the input or from the
        // authored field.
        if (connected(Outputs(), k) && !connected(Inputs(), INPUT_ITEM_1_INDEX + k) && !_items[k]) {
            LogMessage(
                fmt::format("Item {0} Output is connected but Item {0} Input is not or it's value is null in "
                            "node: {1}",
                            k + 1, GetID()),
                EMessageType::ERROR);
        }
    }
    // Required whatever the options are, since Execute throws when nothing was picked and this
    // output is open.
    if (!connected(Outputs(), OUTPUT_NO_CHOICE_INDEX)) {
        LogMessage(fmt::format("No Choice output is not connected: {0}", GetID()), EMessageType::ERROR);
    }
}

void GetItemResultNode::LoadFields(platform::AssetReader& reader) {
    LoadItems(reader, _items);
}

// Items and flags alternate: the items are on inputs 2, 4 and 6, their flags on 3, 5 and 7.
void GetItemResultOptionNode::ReadOptions(NodeCanvas& canvas) {
    for (int32_t k = 0; k < 3; ++k)
        GetInputValue(Input(INPUT_ITEM_1_INDEX + 2 * k), _items.at(static_cast<size_t>(k)), canvas);
    for (int32_t k = 0; k < 3; ++k) {
        bool& flag = _useItems.at(static_cast<size_t>(k));
        GetInputValue(Input(INPUT_USE_ITEM_1_INDEX + 2 * k), flag, canvas);
    }
}

void GetItemResultOptionNode::LoadFields(platform::AssetReader& reader) {
    LoadItems(reader, _items);
    for (size_t k = 0; k < _useItems.size(); ++k)
        _useItems[k] = reader.Optional<bool>(USE_ITEM_FIELDS[k], true);
}

// _result is not copied, because sharing the pointer would make both nodes write to one decision.
void DisplayChooseItemNode::CopyAuthoredFields(const Node& from) {
    _items = static_cast<const DisplayChooseItemNode&>(from)._items;
}

} // namespace quelvar
