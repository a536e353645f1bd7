#pragma once

#include "survival/crew/AttributeLevel.h"
#include "survival/crew/CharacterProperty.h"

#include <string_view>
#include <vector>

namespace quelvar {

class CharacterList;

// A skill of the crew, with named levels over its 0..1 values.
class CharacterAttribute : public CharacterProperty {
public:
    void Load(platform::AssetReader& reader) override;

    const std::vector<AttributeLevel>& Levels() const { return _levels; }
    // The first level in authored order that holds the value; an empty level,
    // with an error, when none does.
    AttributeLevel GetAttributeLevel(float value) const;

    // The crew's combined value: (members, dead included) / 8 + (sum over the
    // members alive and drawn on the ship) / 8, so 0..1 for a crew of up to four.
    static float CalculateTeamAttributeValue(const CharacterList& crew, std::string_view attributeId);
    // The same over the crew of the scene's character manager; 0 without one.
    static float CalculateTeamAttributeValue(std::string_view attributeId);

private:
    std::vector<AttributeLevel> _levels;
};

} // namespace quelvar
