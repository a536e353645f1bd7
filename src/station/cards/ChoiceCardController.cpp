/*
 * Runs one choice card from the moment a choice is put on it until its hold is released. A
 * SetCurrentChoiceType overload stores the value and picture and settles whether the card can be
 * tapped. Lock then takes what the card stands for when it is picked, and Unlock gives it back and
 * evaluates the card again. Resource tests look at the owner's picked card, because its
 * reservation is freed on a switch; the old card must therefore be unlocked before the new one is
 * locked. The reserved amount is recorded apart from the amount on the card, so spending or
 * releasing it happens once.
 */
#include "station/cards/ChoiceCardController.h"

#include "platform/log/Log.h"
#include "station/cards/ChoiceCardsController.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterAttributeValue.h"
#include "survival/events/BaseActionCondition.h"
#include "survival/items/IItem.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <stdexcept>

namespace quelvar {

// Sets the kind and the flags only. Values of other kinds stay in place and the interactable flag
// is left as it was, so each caller settles that flag afterwards.
void ChoiceCardController::Enable(EPlayerChoice choice) {
    _visible = true;
    _enabled = true;
    _active = true;
    _choiceType = choice;
}

void ChoiceCardController::SetCurrentChoiceType(IItem& item) {
    Enable(EPlayerChoice::ITEM);
    _item = &item;
    _image = item.BaseStaticData().IconJournal();
    RefreshCard();
}

void ChoiceCardController::SetCurrentChoiceType(const GameResource& resource, bool useResource) {
    Enable(EPlayerChoice::RESOURCE);
    // The card keeps a clone, and both Lock and the tests read the amount from it.
    _gameResource = resource.Clone();
    _useResource = useResource;
    _image = resource.Resource ? resource.Resource->Icon() : std::nullopt;
    RefreshCard();
}

void ChoiceCardController::SetCurrentChoiceType(Character& character) {
    Enable(EPlayerChoice::CHARACTER);
    _character = &character;
    _image = character.StaticData().Icons().JournalIcon();
    RefreshCard();
}

void ChoiceCardController::SetCurrentChoiceType(BaseActionCondition& actionCondition) {
    Enable(EPlayerChoice::SPRITE);
    _actionCondition = &actionCondition;
    _image = actionCondition.GetSprite();
    RefreshCard();
}

void ChoiceCardController::SetCurrentChoiceType(const CharacterAttribute& characterAttribute,
                                                Character* character) {
    Enable(EPlayerChoice::ATTRIBUTE);
    _characterAttribute = &characterAttribute;
    _character = character;
    _interactable = true;
    if (character) {
        // A crew member without a value for this attribute gets the icon of the level for 0.
        const auto* value = character->RuntimeData().GetAttributeByObject(characterAttribute);
        _image = characterAttribute.GetAttributeLevel(value ? value->Value() : 0.0f).Icon();
    } else {
        const float team = CharacterAttribute::CalculateTeamAttributeValue(characterAttribute.Id());
        _image = characterAttribute.GetAttributeLevel(team).TeamIcon();
    }
}

void ChoiceCardController::SetCurrentChoiceType(EPlayerChoice choice,
                                                std::optional<platform::Sprite> sprite) {
    // The kinds that carry a value throw before Enable, so the card stays as it was.
    switch (choice) {
    case EPlayerChoice::ATTRIBUTE:
        throw std::runtime_error(
            "You should use SetCurrentChoice(CharacterAttribute characterAttribute) method.");
    case EPlayerChoice::ITEM:
        throw std::runtime_error("You should use SetCurrentChoice(Item item) method.");
    case EPlayerChoice::CHARACTER:
        throw std::runtime_error("You should use SetCurrentChoice(Character character) method.");
    case EPlayerChoice::RESOURCE:
        throw std::runtime_error("You should use SetCurrentChoice(GameResource resource) method.");
    default:
        break;
    }
    Enable(choice);
    // A bare picture replaces the condition an earlier day put on the card.
    if (choice == EPlayerChoice::SPRITE) _actionCondition = nullptr;
    _interactable = choice != EPlayerChoice::NONE;
    // Without a sprite the card keeps the picture it had before.
    if (sprite) _image = std::move(sprite);
}

void ChoiceCardController::Show() {
    _active = true;
    _visible = true;
}

// The card stays enabled and keeps its kind and any hold; only its visibility changes.
void ChoiceCardController::Hide() {
    _visible = false;
}

// Releases nothing. With the kind at NONE, Unlock and ReleaseAll no longer reach the item, crew
// member or condition, so those must be let go first; a reserved resource amount can still be
// returned by ReleaseAll.
void ChoiceCardController::DisableCard() {
    _visible = false;
    _enabled = false;
    _active = false;
    _interactable = false;
    _choiceType = EPlayerChoice::NONE;
}

// Null when this card is itself the picked one, so a condition gets no discount for what its own
// card holds.
const ChoiceCardController* ChoiceCardController::OtherPickedCard() const {
    const ChoiceCardController* picked =
        _choiceCardsController ? _choiceCardsController->GetPlayerChoice() : nullptr;
    return picked != this ? picked : nullptr;
}

bool ChoiceCardController::CanReserveResource() const {
    if (!_playerResources || !_gameResource.Resource) return false;
    const ChoiceCardController* picked =
        _choiceCardsController ? _choiceCardsController->GetPlayerChoice() : nullptr;
    int amount = _gameResource.Amount;
    // The picked card's amount goes back to the store before this one is
    // reserved; the picked card itself thus stays selectable.
    if (picked && picked->_choiceType == EPlayerChoice::RESOURCE &&
        picked->_gameResource.Resource == _gameResource.Resource)
        amount -= picked->_reservedAmount;
    return _playerResources->CanLock(*_gameResource.Resource, amount);
}

namespace {

// A broken condition keeps its card from being picked; the cards around it go on.
bool CanSelectCondition(const BaseActionCondition& condition, const ChoiceCardController* pickedCard) {
    // Conditions throw on authoring mistakes such as a repeated resource or a function without a
    // Bool output.
    try {
        return condition.CanSelect(pickedCard);
    } catch (const std::exception& error) {
        platform::Log::Error(error.what());
        return false;
    }
}

} // namespace

bool ChoiceCardController::ComputeInteractable() const {
    switch (_choiceType) {
    case EPlayerChoice::NONE:
        return false;
    case EPlayerChoice::ITEM:
        return _item && _item->IsLockable() && _item->BaseRuntimeData().IsAvailable();
    case EPlayerChoice::CHARACTER:
        // The exemption waives the lock test only; a status that prevents selection still refuses
        // the crew member.
        return _character && (_ignoreCharacterLock || _character->CanLock()) &&
               !_character->RuntimeData().HasStatusPreventingSelectionInEventChoices();
    case EPlayerChoice::RESOURCE:
        return !_useResource || CanReserveResource();
    case EPlayerChoice::SPRITE:
        return !_actionCondition || CanSelectCondition(*_actionCondition, OtherPickedCard());
    default:
        // YES, NO, NO_CHOICE and ATTRIBUTE reserve nothing, so they can be tapped at any time.
        return true;
    }
}

void ChoiceCardController::RefreshCard() {
    if (_choiceType == EPlayerChoice::NONE) {
        DisableCard();
        return;
    }
    _interactable = ComputeInteractable();
}

// Expects to be called once per pick. Apart from the resource case nothing is tested again here,
// so the caller should have seen the card as interactable.
void ChoiceCardController::Lock() {
    switch (_choiceType) {
    case EPlayerChoice::ITEM:
        if (_item) _item->Lock();
        break;
    case EPlayerChoice::CHARACTER:
        if (_character && !_ignoreCharacterLock) _character->Lock();
        break;
    case EPlayerChoice::RESOURCE:
        // Asks for the full amount, without the discount used for tapping. With a stock of 5, 3 of
        // it held by the old card and 4 needed here, this succeeds only after the old card was
        // unlocked. On a refusal nothing is reserved and nothing is reported.
        if (_useResource && _playerResources && _gameResource.Resource &&
            _playerResources->CanLock(_gameResource)) {
            _playerResources->Lock(_gameResource);
            _reservedAmount = _gameResource.Amount;
        }
        break;
    case EPlayerChoice::SPRITE:
        if (_actionCondition) _actionCondition->OnSelect();
        break;
    default:
        break;
    }
}

void ChoiceCardController::ReleaseResource() {
    // The amount comes from the record but the kind from the resource now on the card, so a hold
    // has to be released before another resource is put on it. Clearing the record makes a second
    // call do nothing.
    if (_reservedAmount <= 0 || !_playerResources || !_gameResource.Resource) return;
    _playerResources->Unlock(GameResource(_gameResource.Resource, _reservedAmount));
    _reservedAmount = 0;
}

void ChoiceCardController::Unlock() {
    switch (_choiceType) {
    case EPlayerChoice::ITEM:
        if (_item) _item->Unlock();
        break;
    case EPlayerChoice::CHARACTER:
        // Mirrors the test in Lock, so the exemption must not change between the pick and its
        // release.
        if (_character && !_ignoreCharacterLock) _character->Unlock();
        break;
    case EPlayerChoice::RESOURCE:
        ReleaseResource();
        break;
    case EPlayerChoice::SPRITE:
        if (_actionCondition) _actionCondition->OnDeselect();
        break;
    default:
        break;
    }
    // Comes last, so that the card is judged with its own hold already given back.
    RefreshCard();
}

void ChoiceCardController::ReleaseAll() {
    // By kind: a card keeps the values of earlier days, which it no longer holds.
    switch (_choiceType) {
    case EPlayerChoice::CHARACTER:
        if (_character) _character->Unlock();
        break;
    case EPlayerChoice::ITEM:
        if (_item) _item->Unlock();
        break;
    case EPlayerChoice::SPRITE:
        if (_actionCondition) _actionCondition->OnDeselect();
        break;
    default:
        break;
    }
    // Outside the switch because it goes by the recorded amount, not the kind, and so also works
    // for a card disabled since its pick. Unlike Unlock, no refresh follows.
    ReleaseResource();
}

// Tests the pointer, not the kind, so a card that has been disabled or given another kind still
// returns the item last put on it. The three getters below work the same way.
IItem& ChoiceCardController::GetItemValue() const {
    if (!_item) throw std::runtime_error("This choice item is null. Are you sure this card is ITEM type?");
    return *_item;
}

const GameResource& ChoiceCardController::GetResourceValue() const {
    if (!_gameResource.Resource)
        throw std::runtime_error("This choice resource is null. Are you sure this card is RESOURCE type?");
    return _gameResource;
}

Character& ChoiceCardController::GetCharacterValue() const {
    if (!_character)
        throw std::runtime_error("This choice character is null. Are you sure this card is CHARACTER type?");
    return *_character;
}

const CharacterAttribute& ChoiceCardController::GetAttributeValue() const {
    if (!_characterAttribute)
        throw std::runtime_error("This choice character is null. Are you sure this card is ATTRIBUTE type?");
    return *_characterAttribute;
}

} // namespace quelvar
