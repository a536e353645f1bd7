#pragma once

#include "graph/events/PlayerDecision.h"
#include "survival/items/GameResource.h"

#include <string>

namespace quelvar {

class BaseActionCondition;
class Character;
class CharacterAttribute;
class IItem;

// One of the four attributes offered, of one crew member or of the whole crew.
class PlayerAttributeDecision : public PlayerDecision {
public:
    CharacterAttribute* Result() const { return _result; }
    void SetResult(CharacterAttribute* value) { _result = value; }
    quelvar::Character* Character() const { return _character; }
    void SetCharacter(quelvar::Character* value) { _character = value; }
    // The crew's combined value is tested instead of one member's.
    bool IsTeam() const { return _isTeam; }
    void SetIsTeam(bool value) { _isTeam = value; }
    // The attribute's translated name.
    std::string ToString() const override;

private:
    CharacterAttribute* _result = nullptr;
    quelvar::Character* _character = nullptr;
    bool _isTeam = false;
};

class PlayerCharacterDecision : public PlayerDecision {
public:
    quelvar::Character* Result = nullptr;
    // A member has no text of its own: the record's class name.
    std::string ToString() const override;
};

// The chosen item; none for the no-choice card.
class PlayerItemDecision : public PlayerDecision {
public:
    IItem* Result = nullptr;
    std::string ToString() const override;
};

// The chosen amount; empty for the no-choice card.
class PlayerResourceDecision : public PlayerDecision {
public:
    GameResource Result;
    // The chosen amount is spent.
    bool UseResource = false;
    std::string ToString() const override;
};

// The chosen picture option.
class PlayerSpriteDecision : public PlayerDecision {
public:
    BaseActionCondition* Result = nullptr;
    // The option's picture name.
    std::string ToString() const override;
};

} // namespace quelvar
