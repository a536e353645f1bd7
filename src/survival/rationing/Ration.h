#pragma once

namespace quelvar {

class Character;
class IItem;

// One of the day's assignments: an item for a crew member. The member itself,
// not its place in the crew list, so that a member leaving the crew does not
// hand its ration to the next one.
struct Ration {
    Character* RationedCharacter = nullptr;
    IItem* RationedItem = nullptr;

    bool operator==(const Ration& other) const = default;
};

} // namespace quelvar
