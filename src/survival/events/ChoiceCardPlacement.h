#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace quelvar {

class IItem;

// Which option each of the event window's four choice cards shows: the rule
// the cards follow and the day's log records.
struct ChoiceCardPlacement {
    static constexpr int32_t CARD_COUNT = 4;

    // The option each position shows once set options fill the cards from firstPosition down to
    // 0, each card taking the highest-numbered option not yet placed; -1 for a card left off and
    // for the positions after firstPosition.
    static std::array<int32_t, CARD_COUNT> PlaceFromLastCard(const std::array<bool, CARD_COUNT>& isSet,
                                                             int32_t firstPosition) {
        std::array<int32_t, CARD_COUNT> placed{-1, -1, -1, -1};
        int32_t nextOption = CARD_COUNT - 1;
        for (int32_t position = firstPosition; position >= 0; --position) {
            while (nextOption >= 0 && !isSet.at(static_cast<size_t>(nextOption)))
                --nextOption;
            if (nextOption < 0) break;
            placed.at(static_cast<size_t>(position)) = nextOption--;
        }
        return placed;
    }
    // Whether the item cards give the last position to the no-choice card.
    static bool UsesNoChoiceCard(const std::array<IItem*, 4>& items, bool useCardAsNoChoice) {
        return useCardAsNoChoice && !items[3] &&
               std::ranges::any_of(items, [](const IItem* item) { return item != nullptr; });
    }
};

} // namespace quelvar
