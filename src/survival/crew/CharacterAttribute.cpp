/*
 * Finds the named level for a skill value and combines the skill over a whole crew. The crew value
 * is worked out anew from the members' run state on each call.
 */
#include "survival/crew/CharacterAttribute.h"

#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterManager.h"

namespace quelvar {

namespace {
constexpr float TEAM_VALUE_DIVISOR = 8;
}

void CharacterAttribute::Load(platform::AssetReader& reader) {
    CharacterProperty::Load(reader);
    // Emptied first, so that a second load does not append to the levels of the first.
    _levels.clear();
    for (const auto& level : reader.NestedList("_levels"))
        _levels.push_back(AttributeLevel::Read(*level));
}

AttributeLevel CharacterAttribute::GetAttributeLevel(float value) const {
    for (const auto& level : _levels) {
        if (level.Contains(value)) return level;
    }
    platform::Log::Error("There is no attribute level for this value {0} in {1}", value, Name());
    return {};
}

float CharacterAttribute::CalculateTeamAttributeValue(const CharacterList& crew,
                                                      std::string_view attributeId) {
    const auto& members = crew.CharactersInGame();
    float sum = 0;
    for (const auto* member : members) {
        const auto& runtime = member->RuntimeData();
        if (!runtime.IsAlive() || !runtime.IsDrawnOnShip()) continue;
        if (const auto* attribute = runtime.GetAttributeById(attributeId)) sum += attribute->Value();
    }
    // The head count includes members the loop skipped. With four members, one dead and the others
    // at 0.6, 0.5 and 0.4, this gives 4/8 + 1.5/8 = 0.6875.
    return static_cast<float>(members.size()) / TEAM_VALUE_DIVISOR + sum / TEAM_VALUE_DIVISOR;
}

float CharacterAttribute::CalculateTeamAttributeValue(std::string_view attributeId) {
    const auto* manager = CharacterManager::Instance();
    return manager ? CalculateTeamAttributeValue(*manager->GetCharacterList(), attributeId) : 0;
}

} // namespace quelvar
