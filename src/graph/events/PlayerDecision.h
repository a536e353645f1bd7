#pragma once

#include "platform/lifetime/Trackable.h"
#include "platform/lifetime/Weak.h"
#include "survival/items/GameResource.h"

#include <cstdint>
#include <string>

namespace quelvar {

class BaseActionCondition;
class Character;
class CharacterAttribute;
class IItem;

// The record a choice-display node hands to its result node. At most one
// record is chosen at a time, and the one set last is the current decision.
class PlayerDecision : public platform::Trackable {
public:
    bool WasChosen() const { return _wasChosen; }
    // Choosing this record unchooses the current one; either way this record
    // becomes the current decision.
    void SetWasChosen(bool value);

    int32_t ChoosenNumber() const { return _choosenNumber; }
    void SetChoosenNumber(int32_t value) { _choosenNumber = value; }

    // The answer as text; the empty text while the answer is unset.
    virtual std::string ToString() const { return {}; }

    // The current decision, or none.
    static PlayerDecision* CurrentlyUsedPlayerDecision() { return CURRENTLY_USED_PLAYER_DECISION.Get(); }

private:
    static inline platform::Weak<PlayerDecision> CURRENTLY_USED_PLAYER_DECISION;

    bool _wasChosen = false;
    int32_t _choosenNumber = 0;
};

// A yes/no answer: true for the yes card.
class PlayerYesNoDecision : public PlayerDecision {
public:
    bool Result() const { return _result; }
    void SetResult(bool value) { _result = value; }
    std::string ToString() const override { return _result ? "True" : "False"; }

private:
    bool _result = false;
};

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
