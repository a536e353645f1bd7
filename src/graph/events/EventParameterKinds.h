#pragma once

#include "platform/assets/DataAsset.h"

namespace quelvar {

class Character;
class IItem;

// How an event's parameter finds its asset to be a crew member or an item.
// Both types sit above the graph; registering them fills these in.
struct EventParameterKinds {
    using CharacterCast = Character* (*)(platform::DataAsset*);
    using ItemCast = IItem* (*)(platform::DataAsset*);

    static inline CharacterCast AS_CHARACTER = nullptr;
    static inline ItemCast AS_ITEM = nullptr;
};

} // namespace quelvar
