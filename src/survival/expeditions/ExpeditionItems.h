#pragma once

#include <vector>

namespace quelvar {

class IItem;

// What happens to the items an expedition takes along. A consumable goes one
// unit at a time; any other item goes whole and comes back as it left.

// Flagged as away and released from the plan's reservation.
void SendItems(const std::vector<IItem*>& items);
// The items still flagged come back; those an event took off the expedition stay lost.
void BringBackFlaggedItems(const std::vector<IItem*>& items);
// None comes back: the consumables stay consumed, the others are lost.
void LoseItems(const std::vector<IItem*>& items);

} // namespace quelvar
