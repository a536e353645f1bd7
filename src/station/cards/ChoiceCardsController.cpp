/*
 * Fills four cards with the options of an event, tracks the picked one and decides whether the
 * choice may be accepted. A setter places the options, disables the cards left over, counts the
 * enabled ones and switches accept off; SetCurrentChoice switches it back on. AcceptChoice then
 * marks the event resolved and records the picked position, and ResetCardsController clears that
 * state. SetResourceCards and FillFromLastCard, when given no options, fall back to
 * SetAllCardsDisabled, after which accepting needs no pick.
 */
#include "station/cards/ChoiceCardsController.h"

#include "platform/log/Log.h"
#include "survival/daycycle/SurvivalData.h"

#include <algorithm>

namespace quelvar {

// _links is declared before _choiceCards, so it is already filled when the cards read
// _links.Resources; swapping the two members would hand the cards an uninitialised pointer.
ChoiceCardsController::ChoiceCardsController(ChoiceCardsLinks links)
    : _links(std::move(links)), _choiceCards{ChoiceCardController(3, this, _links.Resources),
                                             ChoiceCardController(2, this, _links.Resources),
                                             ChoiceCardController(1, this, _links.Resources),
                                             ChoiceCardController(0, this, _links.Resources)} {}

void ChoiceCardsController::SetYesNoCards(std::optional<platform::Sprite> yesIcon,
                                          std::optional<platform::Sprite> noIcon) {
    Card(0).DisableCard();
    Card(1).DisableCard();
    Card(2).SetCurrentChoiceType(EPlayerChoice::YES, std::move(yesIcon));
    Card(3).SetCurrentChoiceType(EPlayerChoice::NO, std::move(noIcon));
    _currentAmountOfEnabledCards = 2;
    _acceptInteractable = false;
}

void ChoiceCardsController::SetResourceCards(bool useResource, const GameResource* resource1,
                                             const GameResource* resource2, const GameResource* resource3,
                                             std::optional<platform::Sprite> noChoiceIcon) {
    if (!resource1 && !resource2 && !resource3) {
        platform::Log::Warning(
            "You're not setting any resource in Choose Resource type event. Fallbacks to no choice event");
        SetAllCardsDisabled();
        return;
    }
    // The no-choice card counts as enabled, so declining still needs a pick: while the count is
    // above 0, AcceptChoice refuses until a card is chosen.
    Card(3).SetCurrentChoiceType(EPlayerChoice::NO_CHOICE, std::move(noChoiceIcon));
    _currentAmountOfEnabledCards = 1;
    const std::array<const GameResource*, 3> resources{resource1, resource2, resource3};
    // A resource keeps its own position, so gaps stay gaps: with valid resource1 and resource3 but
    // no resource2, positions 0, 2 and 3 are enabled, position 1 is disabled and the count is 1 +
    // 2 = 3.
    for (int32_t position = 2; position >= 0; --position) {
        const GameResource* resource = resources.at(static_cast<size_t>(position));
        if (!resource || !resource->Resource) {
            Card(position).DisableCard();
            continue;
        }
        Card(position).SetCurrentChoiceType(*resource, useResource);
        ++_currentAmountOfEnabledCards;
    }
    _acceptInteractable = false;
}

// Adds to _currentAmountOfEnabledCards without resetting it, so callers set the starting count
// first: 0, or 1 when a no-choice card already holds position 3. The template body can live here
// because its callers do; a call from another source file would not link.
template <typename Option, typename Place>
bool ChoiceCardsController::FillFromLastCard(const std::array<Option*, 4>& options, int32_t firstPosition,
                                             const char* warning, Place place) {
    if (std::ranges::none_of(options, [](const Option* option) { return option != nullptr; })) {
        platform::Log::Warning(warning);
        SetAllCardsDisabled();
        return false;
    }
    std::array<bool, CARD_COUNT> isSet{};
    std::ranges::transform(options, isSet.begin(), [](const Option* option) { return option != nullptr; });
    // Placement sees just the set flags and gives an option index per position, negative for none.
    // With options 0 and 2 set and firstPosition 3, position 3 takes option 2, position 2 takes
    // option 0, and positions 1 and 0 are disabled.
    const auto placed = PlaceFromLastCard(isSet, firstPosition);
    for (int32_t position = firstPosition; position >= 0; --position) {
        const int32_t option = placed.at(static_cast<size_t>(position));
        if (option < 0) {
            Card(position).DisableCard();
            continue;
        }
        place(Card(position), *options.at(static_cast<size_t>(option)));
        ++_currentAmountOfEnabledCards;
    }
    _acceptInteractable = false;
    return true;
}

void ChoiceCardsController::SetCharacterCards(Character* character,
                                              std::array<const CharacterAttribute*, 4> attributes) {
    _currentAmountOfEnabledCards = 0;
    FillFromLastCard(
        attributes, CARD_COUNT - 1,
        "You're not setting any character in Choose Character type event. Fallbacks to no character event",
        [character](ChoiceCardController& card, const CharacterAttribute& attribute) {
            card.SetCurrentChoiceType(attribute, character);
        });
}

void ChoiceCardsController::SetCharacterCards(std::array<Character*, 4> characters) {
    _currentAmountOfEnabledCards = 0;
    FillFromLastCard(
        characters, CARD_COUNT - 1,
        "You're not setting any character in Choose Character type event. Fallbacks to no character event",
        [](ChoiceCardController& card, Character& character) { card.SetCurrentChoiceType(character); });
}

void ChoiceCardsController::SetItemCards(std::array<IItem*, 4> items, bool useCardAsNoChoice,
                                         std::optional<platform::Sprite> noChoiceIcon) {
    _currentAmountOfEnabledCards = 0;
    int32_t firstPosition = CARD_COUNT - 1;
    if (UsesNoChoiceCard(items, useCardAsNoChoice)) {
        Card(3).SetCurrentChoiceType(EPlayerChoice::NO_CHOICE, std::move(noChoiceIcon));
        _currentAmountOfEnabledCards = 1;
        // Position 3 is taken, so filling starts at 2: with just the first two items given, the
        // second lands on 2, the first on 1, position 0 is disabled and the count ends at 3.
        firstPosition = 2;
    }
    FillFromLastCard(items, firstPosition,
                     "You're not setting any item in Choose Item type event. Fallbacks to no choice event",
                     [](ChoiceCardController& card, IItem& item) { card.SetCurrentChoiceType(item); });
}

void ChoiceCardsController::SetSpriteCards(std::array<BaseActionCondition*, 4> choices) {
    _currentAmountOfEnabledCards = 0;
    FillFromLastCard(
        choices, CARD_COUNT - 1,
        "You're not setting any sprite choice in Choose Sprite type event. Fallbacks to no choice event",
        [](ChoiceCardController& card, BaseActionCondition& choice) { card.SetCurrentChoiceType(choice); });
}

void ChoiceCardsController::SetAllCardsDisabled() {
    // The picked card must be released before the pointer is cleared, because nothing else here
    // tells which card was picked.
    if (_currentChoice) {
        _currentChoice->ReleaseAll();
        _currentChoice = nullptr;
    }
    _currentAmountOfEnabledCards = 0;
    // With a count of 0 AcceptChoice needs no pick, so accept is available at once.
    _acceptInteractable = true;
    for (auto& card : _choiceCards)
        card.DisableCard();
}

// Picking the same card again changes nothing. Moving the pick from position 1 to 3 unlocks card
// 1, hides and locks card 3, and the loop then sets _currentChoiceNumber to 3 and shows card 1 if
// it is hidden.
void ChoiceCardsController::SetCurrentChoice(ChoiceCardController& choiceCard) {
    if (&choiceCard == _currentChoice) return;
    _acceptInteractable = true;
    ChoiceCardController* previous = _currentChoice;
    // Forgotten first, so the released card is evaluated against no picked card.
    _currentChoice = nullptr;
    if (previous) previous->Unlock();
    choiceCard.Hide();
    _currentChoiceImage = choiceCard.GetCurrentImage();
    _currentChoice = &choiceCard;
    choiceCard.Lock();
    for (int32_t position = 0; position < CARD_COUNT; ++position) {
        ChoiceCardController& card = Card(position);
        if (!card.Enabled()) continue;
        if (&card == &choiceCard)
            _currentChoiceNumber = position;
        else if (!card.Visible())
            card.Show();
    }
}

bool ChoiceCardsController::AcceptChoice() {
    if (_currentAmountOfEnabledCards > 0 && !_currentChoice) return false;
    if (_links.Data) _links.Data->DailyEventResolved = true;
    // When no cards were offered the event still counts as resolved, but nothing is recorded,
    // since _currentChoiceNumber may hold the position of an earlier pick.
    if (_currentChoice && _links.RecordDaysChoice) _links.RecordDaysChoice(_currentChoiceNumber);
    return true;
}

void ChoiceCardsController::SetIgnoreCharacterLock(bool ignore) {
    for (auto& card : _choiceCards)
        card.SetIgnoreCharacterLock(ignore);
}

void ChoiceCardsController::ResetCardsController() {
    SetAllCardsDisabled();
    // SetAllCardsDisabled leaves the picture in place, so it is cleared separately.
    _currentChoiceImage.reset();
    if (_links.Data) _links.Data->DailyEventResolved = false;
}

void ChoiceCardsController::RefreshCardsController() {
    for (auto& card : _choiceCards)
        if (card.Enabled()) card.RefreshCard();
    // A refresh can switch accept on but not off; with cards on offer the state stays as the
    // setter or the pick left it.
    if (!_currentChoice && _currentAmountOfEnabledCards == 0) _acceptInteractable = true;
}

} // namespace quelvar
