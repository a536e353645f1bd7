#pragma once

#include "platform/render/Sprite.h"
#include "survival/items/GameResource.h"

#include <cstdint>
#include <optional>

namespace quelvar {

class BaseActionCondition;
class Character;
class CharacterAttribute;
class ChoiceCardsController;
class IItem;
class PlayerResources;

enum class EPlayerChoice : int32_t {
    NONE = 0,
    NO_CHOICE = 1,
    YES = 2,
    NO = 3,
    ATTRIBUTE = 4,
    ITEM = 5,
    CHARACTER = 6,
    RESOURCE = 7,
    SPRITE = 8,
};

// One choice card of the event window. Its id comes with the scene (3 - position); its kind
// and value with the choice put on it. A disabled card reads NONE and keeps its id and the
// values last put on it, so the night's graphs can still read the kept card.
class ChoiceCardController {
public:
    ChoiceCardController(int32_t cardId, ChoiceCardsController* owner = nullptr,
                         PlayerResources* playerResources = nullptr)
        : _playerResources(playerResources), _cardId(cardId), _choiceCardsController(owner) {}

    int32_t GetCardId() const { return _cardId; }
    EPlayerChoice GetChoiceType() const { return _choiceType; }
    bool Visible() const { return _visible; }
    bool Enabled() const { return _enabled; }
    bool Interactable() const { return _interactable; }
    bool UseResource() const { return _useResource; }
    bool IgnoreCharacterLock() const { return _ignoreCharacterLock; }
    void SetIgnoreCharacterLock(bool ignore) { _ignoreCharacterLock = ignore; }
    const std::optional<platform::Sprite>& GetCurrentImage() const { return _image; }
    Character* GetCharacter() const { return _character; }
    IItem* GetItem() const { return _item; }
    const GameResource& GetGameResource() const { return _gameResource; }
    BaseActionCondition* ActionCondition() const { return _actionCondition; }

    void SetCurrentChoiceType(IItem& item);
    void SetCurrentChoiceType(const GameResource& resource, bool useResource);
    void SetCurrentChoiceType(Character& character);
    void SetCurrentChoiceType(BaseActionCondition& actionCondition);
    // The attribute of one crew member, or of the whole crew without one.
    void SetCurrentChoiceType(const CharacterAttribute& characterAttribute, Character* character);
    // The kinds without a value (YES, NO, NO_CHOICE, SPRITE with a bare picture); the kinds that
    // carry one throw and name the form to use.
    void SetCurrentChoiceType(EPlayerChoice choice, std::optional<platform::Sprite> sprite = std::nullopt);

    void Show();
    void Hide();
    void DisableCard();

    // Whether the card can be tapped now, against the picked card of its owner.
    void RefreshCard();
    // Reserves what the card stands for (it became the picked card).
    void Lock();
    // Releases it (it stopped being the picked card) and evaluates the card anew.
    void Unlock();
    // The nightly reset on the picked card: lets go of its crew member (whatever the lock
    // exemption), item or condition, and of whatever resource amount it still holds reserved.
    void ReleaseAll();
    // A result node spent the reserved amount; nothing is released for it later.
    void MarkResourceSpent() { _reservedAmount = 0; }
    int ReservedAmount() const { return _reservedAmount; }

    // Each throws std::runtime_error when the card holds no value of that kind.
    IItem& GetItemValue() const;
    const GameResource& GetResourceValue() const;
    Character& GetCharacterValue() const;
    const CharacterAttribute& GetAttributeValue() const;

private:
    void Enable(EPlayerChoice choice);
    bool ComputeInteractable() const;
    bool CanReserveResource() const;
    // The card picked now when it is not this one.
    const ChoiceCardController* OtherPickedCard() const;
    void ReleaseResource();

    std::optional<platform::Sprite> _image;
    PlayerResources* _playerResources;
    int32_t _cardId;
    ChoiceCardsController* _choiceCardsController;
    EPlayerChoice _choiceType = EPlayerChoice::NONE;
    IItem* _item = nullptr;
    GameResource _gameResource;
    bool _useResource = false;
    Character* _character = nullptr;
    BaseActionCondition* _actionCondition = nullptr;
    const CharacterAttribute* _characterAttribute = nullptr;
    bool _ignoreCharacterLock = false;
    bool _visible = false;
    bool _enabled = false;
    bool _active = false;
    bool _interactable = false;
    // What this card holds reserved in the store, so it is released once and only once.
    int _reservedAmount = 0;
};

} // namespace quelvar
