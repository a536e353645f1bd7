/*
 * Decides whether a picture choice may be picked, and takes or gives back what the pick holds. A
 * card asks CanSelect, calls OnSelect when it becomes the picked one and OnDeselect when it stops
 * being so. The hooks don't repeat the whole test, so CanSelect has to have passed first. Load
 * fills the lists and amounts that both hooks work from, which lets OnDeselect give back what
 * OnSelect took. MultipleActionCondition passes the calls on to its members, and ReservedAmountOf
 * lets another card count a held resource as free.
 */
#include "station/cards/ActionConditions.h"

#include "graph/functions/NodeFunction.h"
#include "platform/assets/AssetReader.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "station/cards/ChoiceCardController.h"
#include "survival/crew/Character.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/IItem.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <algorithm>
#include <string>

namespace quelvar {

namespace {

// Every entry is tested, with no early stop: a test may have effects of its own.
template <typename T, typename Test> bool AllPass(const std::vector<T*>& entries, Test test) {
    // An empty list passes. Entries are dereferenced unchecked, so the lists must hold no null.
    bool all = true;
    for (T* entry : entries) {
        if (!test(*entry)) all = false;
    }
    return all;
}

} // namespace

void CharacterActionCondition::Load(platform::AssetReader& reader) {
    BaseActionCondition::Load(reader);
    reader.ReferenceList("_characters", _characters);
}

// Unlike a CHARACTER card, this has no exemption from the lock test.
bool CharacterActionCondition::CanSelect(const ChoiceCardController*) const {
    return AllPass(_characters, [](const Character& character) {
        return character.CanLock() && !character.RuntimeData().HasStatusPreventingSelectionInEventChoices();
    });
}

void CharacterActionCondition::OnSelect() {
    for (Character* character : _characters)
        character->Lock();
}

void CharacterActionCondition::OnDeselect() {
    for (Character* character : _characters)
        character->Unlock();
}

void ItemActionCondition::Load(platform::AssetReader& reader) {
    BaseActionCondition::Load(reader);
    reader.ReferenceList("_items", _items);
}

bool ItemActionCondition::CanSelect(const ChoiceCardController*) const {
    return AllPass(
        _items, [](const IItem& item) { return item.IsLockable() && item.BaseRuntimeData().IsAvailable(); });
}

void ItemActionCondition::OnSelect() {
    for (IItem* item : _items)
        item->Lock();
}

void ItemActionCondition::OnDeselect() {
    for (IItem* item : _items)
        item->Unlock();
}

void ConsumableActionCondition::Load(platform::AssetReader& reader) {
    BaseActionCondition::Load(reader);
    reader.ReferenceList("_consumables", _consumables);
    _amount = reader.Optional<float>("_amount");
    _multiplyByConsumption = reader.Optional<bool>("_multiplyByConsumption");
}

// With an amount of 2 and a consume ratio of 0.5 the total is 1; without the multiplier it is 2.
// The test, the lock and the unlock all take their amount from here, so they agree as long as the
// ratio stays the same between them.
float ConsumableActionCondition::GetTotalAmount(const ConsumableRemedium& consumable) const {
    return _multiplyByConsumption ? _amount * consumable.StaticData().ConsumeRatio() : _amount;
}

bool ConsumableActionCondition::CanSelect(const ChoiceCardController*) const {
    bool all = true;
    for (size_t i = 0; i < _consumables.size(); ++i) {
        const ConsumableRemedium& consumable = *_consumables[i];
        // Searches the entries before this one by address; for the first entry that range is
        // empty. Each entry is tested alone, so with an amount of 2 a consumable listed twice
        // would be tested for 2 each time while OnSelect locks 4 in all.
        if (std::find(_consumables.begin(), _consumables.begin() + static_cast<std::ptrdiff_t>(i),
                      &consumable) != _consumables.begin() + static_cast<std::ptrdiff_t>(i)) {
            throw platform::EngineException(platform::Log::Format(
                "{0} is used more than once in {1} Consumable Action", consumable.Name(), Name()));
        }
        // The loop goes on after a refusal, so a duplicate further down still throws.
        if (!consumable.CanLock(GetTotalAmount(consumable))) all = false;
    }
    return all;
}

void ConsumableActionCondition::OnSelect() {
    for (ConsumableRemedium* consumable : _consumables)
        consumable->Lock(GetTotalAmount(*consumable));
}

void ConsumableActionCondition::OnDeselect() {
    for (ConsumableRemedium* consumable : _consumables)
        consumable->Unlock(GetTotalAmount(*consumable));
}

void ResourceActionCondition::Load(platform::AssetReader& reader) {
    BaseActionCondition::Load(reader);
    _resource.Load(*reader.Nested("_resource"));
    _useResource = reader.Optional<bool>("_useResource");
    reader.Reference("_playerResources", _playerResources);
}

// Answers from the authored amount, not from a record of what was locked, so it tells what is
// really held only while this condition's card is the picked one.
int ResourceActionCondition::ReservedAmountOf(const Resource& resource) const {
    return _useResource && _resource.Resource == &resource ? _resource.Amount : 0;
}

bool ResourceActionCondition::CanSelect(const ChoiceCardController* pickedCard) const {
    // Switched off, the condition passes even without a store or a resource; switched on, it
    // refuses when either is missing.
    if (!_useResource) return true;
    if (!_playerResources || !_resource.Resource) return false;
    // What the card picked now holds of this kind goes back to the store on a switch.
    int discount = 0;
    if (pickedCard && pickedCard->GetChoiceType() == EPlayerChoice::RESOURCE &&
        pickedCard->GetGameResource().Resource == _resource.Resource) {
        // The amount really reserved, which is 0 once it has been spent or when the lock did not
        // go through.
        discount = pickedCard->ReservedAmount();
    } else if (pickedCard && pickedCard->GetChoiceType() == EPlayerChoice::SPRITE &&
               pickedCard->ActionCondition()) {
        // A picture card records no reserved amount itself, so its condition is asked.
        discount = pickedCard->ActionCondition()->ReservedAmountOf(*_resource.Resource);
    }
    // For an amount of 5 with 3 held by the picked card, the store is asked for 2 more.
    return _playerResources->CanLock(*_resource.Resource, _resource.Amount - discount);
}

void ResourceActionCondition::OnSelect() {
    // Locks the full amount without the discount, so the card picked before must have given its
    // hold back by now.
    if (_useResource && _playerResources) _playerResources->Lock(_resource);
}

void ResourceActionCondition::OnDeselect() {
    if (_useResource && _playerResources) _playerResources->Unlock(_resource);
}

void FunctionActionCondition::Load(platform::AssetReader& reader) {
    BaseActionCondition::Load(reader);
    reader.Reference("_canSelect", _canSelect);
    reader.Reference("_onSelect", _onSelect);
    reader.Reference("_onDeselect", _onDeselect);
}

bool FunctionActionCondition::CanSelect(const ChoiceCardController*) const {
    if (!_canSelect) return true;
    const auto& outputs = _canSelect->Outputs();
    // Looked up before the function runs, so a function without a Bool output throws before any of
    // its effects happen.
    const auto answer = std::ranges::find_if(outputs, [](const NodeFunctionConnectionDefinition& output) {
        return output.ConnectionTypeId == "Bool";
    });
    if (answer == outputs.end()) {
        throw platform::EngineException(
            platform::Log::Format("There is no bool output in {0} function used by {1} Action Condition",
                                  _canSelect->Name(), Name()));
    }
    const auto index = answer - outputs.begin();
    // Each evaluation runs the authored function, so it can execute many times before a pick.
    _canSelect->Execute(nullptr);
    // The outputs are fetched again after the run and the answer is taken by its position, so
    // nothing depends on the list read before it.
    return _canSelect->Outputs().at(static_cast<size_t>(index)).RuntimeValue.As<bool>();
}

void FunctionActionCondition::OnSelect() {
    if (_onSelect) _onSelect->Execute(nullptr);
}

void FunctionActionCondition::OnDeselect() {
    if (_onDeselect) _onDeselect->Execute(nullptr);
}

void MultipleActionCondition::Load(platform::AssetReader& reader) {
    BaseActionCondition::Load(reader);
    reader.ReferenceList("_actionConditions", _actionConditions);
}

bool MultipleActionCondition::CanSelect(const ChoiceCardController* pickedCard) const {
    // The identifiers met in this evaluation: one kind or consumable per member at most.
    std::vector<std::string> resourceKinds;
    std::vector<std::string> consumables;
    const auto seen = [](std::vector<std::string>& met, const std::string& guid) {
        if (std::ranges::find(met, guid) != met.end()) return true;
        met.push_back(guid);
        return false;
    };
    bool all = true;
    for (const BaseActionCondition* member : _actionConditions) {
        // Members are tested one by one against the store: two that need 3 of the same kind could
        // both pass with 4 in stock, though a pick would reserve 6. A member counts here even when
        // its use flag is off.
        if (const auto* resource = dynamic_cast<const ResourceActionCondition*>(member)) {
            const Resource* kind = resource->GetResource().Resource;
            if (seen(resourceKinds, kind ? kind->Guid() : std::string())) {
                throw platform::EngineException(
                    platform::Log::Format("{0} Action Condition has multiple usages of the same Resource "
                                          "type object. It's not allowed.",
                                          Name()));
            }
        } else if (const auto* consumable = dynamic_cast<const ConsumableActionCondition*>(member)) {
            // A repeat inside one member's own list is caught here too, before that member's
            // check. Only direct members are looked into; a nested multiple condition checks its
            // own with separate lists.
            for (const ConsumableRemedium* entry : consumable->Consumables()) {
                if (seen(consumables, entry->Guid())) {
                    throw platform::EngineException(platform::Log::Format(
                        "{0} Action Condition multiple usages of the same Consumable type object. It's not "
                        "allowed.",
                        Name()));
                }
            }
        }
        // The picked card is passed along so that each resource member can discount what is held
        // of its own kind.
        if (!member->CanSelect(pickedCard)) all = false;
    }
    return all;
}

void MultipleActionCondition::OnSelect() {
    for (BaseActionCondition* member : _actionConditions)
        member->OnSelect();
}

void MultipleActionCondition::OnDeselect() {
    for (BaseActionCondition* member : _actionConditions)
        member->OnDeselect();
}

// Nested multiple conditions add their own sums, so a resource held deeper down is counted as
// well.
int MultipleActionCondition::ReservedAmountOf(const Resource& resource) const {
    int reserved = 0;
    for (const BaseActionCondition* member : _actionConditions)
        reserved += member->ReservedAmountOf(resource);
    return reserved;
}

} // namespace quelvar
