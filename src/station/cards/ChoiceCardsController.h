#pragma once

#include "platform/lifetime/Delegate.h"
#include "platform/render/Sprite.h"
#include "station/cards/ChoiceCardController.h"
#include "survival/events/ChoiceCardPlacement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace quelvar {

class SurvivalData;

struct ChoiceCardsLinks {
    SurvivalData* Data = nullptr;
    PlayerResources* Resources = nullptr;
    // Records the accepted card's position for the running survival event in the day's log.
    platform::Delegate<void(int32_t)> RecordDaysChoice;
};

// The four cards under the event window's text and the accept rule. Positions 0 to 3 run left
// to right; the card at position p has id 3 - p, which the choice graphs rely on.
class ChoiceCardsController : public ChoiceCardPlacement {
public:
    explicit ChoiceCardsController(ChoiceCardsLinks links);
    ChoiceCardsController(const ChoiceCardsController&) = delete;
    ChoiceCardsController& operator=(const ChoiceCardsController&) = delete;

    ChoiceCardController& Card(int32_t position) { return _choiceCards.at(static_cast<size_t>(position)); }
    int32_t CurrentAmountOfEnabledCards() const { return _currentAmountOfEnabledCards; }
    int32_t CurrentChoiceNumber() const { return _currentChoiceNumber; }
    bool AcceptInteractable() const { return _acceptInteractable; }
    // The picture of the picked card on the console display; none while it is off.
    const std::optional<platform::Sprite>& CurrentChoiceImage() const { return _currentChoiceImage; }

    void SetYesNoCards(std::optional<platform::Sprite> yesIcon, std::optional<platform::Sprite> noIcon);
    // Resource cards on positions 0 to 2 (resource1 to resource3), the no-choice card on 3.
    void SetResourceCards(bool useResource, const GameResource* resource1, const GameResource* resource2,
                          const GameResource* resource3, std::optional<platform::Sprite> noChoiceIcon);
    // Attributes of one crew member, or of the whole crew without one; unset options are none.
    void SetCharacterCards(Character* character, std::array<const CharacterAttribute*, 4> attributes);
    void SetCharacterCards(std::array<Character*, 4> characters);
    // With item4 missing and useCardAsNoChoice set, position 3 is the no-choice card.
    void SetItemCards(std::array<IItem*, 4> items, bool useCardAsNoChoice,
                      std::optional<platform::Sprite> noChoiceIcon);
    void SetSpriteCards(std::array<BaseActionCondition*, 4> choices);
    void SetAllCardsDisabled();
    void SetCurrentChoice(ChoiceCardController& choiceCard);
    // False, changing nothing, only when cards are offered and none is picked.
    bool AcceptChoice();
    ChoiceCardController* GetPlayerChoice() const { return _currentChoice; }
    void SetIgnoreCharacterLock(bool ignore);
    // The nightly reset. Also lets go of a resource amount the picked card still holds, which
    // would otherwise stay reserved until the game restarts.
    void ResetCardsController();
    void RefreshCardsController();

private:
    // Walks positions from firstPosition down to 0, each taking the highest-numbered option
    // not yet placed; positions left over are disabled. False when no option is given.
    template <typename Option, typename Place>
    bool FillFromLastCard(const std::array<Option*, 4>& options, int32_t firstPosition, const char* warning,
                          Place place);

    ChoiceCardsLinks _links;
    std::array<ChoiceCardController, CARD_COUNT> _choiceCards;
    std::optional<platform::Sprite> _currentChoiceImage;
    bool _acceptInteractable = true;
    int32_t _currentAmountOfEnabledCards = 0;
    int32_t _currentChoiceNumber = 0;
    ChoiceCardController* _currentChoice = nullptr;
};

} // namespace quelvar
