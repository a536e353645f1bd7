#pragma once

#include "survival/crew/CharacterProperty.h"

namespace quelvar {

// One meter of a crew member (health and the like) that rises and falls day by day.
class CharacterNeed : public CharacterProperty {
public:
    void Load(platform::AssetReader& reader) override;

    // False: the captain never has this need.
    bool CanBeHadByCaptain() const { return _canBeHadByCaptain; }

private:
    bool _canBeHadByCaptain = true;
};

} // namespace quelvar
