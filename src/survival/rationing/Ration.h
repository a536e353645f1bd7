#pragma once

namespace quelvar {

class IItem;

// One of the day's assignments: an item for the crew member at that index of the crew list.
struct Ration {
    int CharacterIndex = 0;
    IItem* RationedItem = nullptr;

    bool operator==(const Ration& other) const = default;
};

} // namespace quelvar
