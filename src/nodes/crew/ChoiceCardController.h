#pragma once

#include <cstdint>

namespace quelvar {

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

// One choice card of the event window: its id comes with the scene, its kind
// with the choice put on it. A disabled card reads NONE and keeps its id.
class ChoiceCardController {
public:
    explicit ChoiceCardController(int32_t cardId) : _cardId(cardId) {}

    int32_t GetCardId() const { return _cardId; }
    EPlayerChoice GetChoiceType() const { return _choiceType; }
    void SetChoiceType(EPlayerChoice choiceType) { _choiceType = choiceType; }

private:
    int32_t _cardId;
    EPlayerChoice _choiceType = EPlayerChoice::NONE;
};

} // namespace quelvar
