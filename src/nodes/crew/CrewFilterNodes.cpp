/*
 * Narrows character lists and picks single members from them. The filter nodes supply only the
 * Keeps test, which the template in the header calls for each element of its input list. The other
 * two nodes do their own work: one subtracts the crew in play from all characters, the other
 * searches a list for the lowest value of an attribute. Results are new lists or existing
 * characters, so the source lists stay unchanged.
 */
#include "nodes/crew/CrewFilterNodes.h"

#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterStatus.h"

#include <algorithm>
#include <stdexcept>

namespace quelvar {

using platform::Log;

bool FilterOutCharacterNode::Keeps(Character* element) const {
    return !Require(_field, GetID(), "a character to filter out").Equals(element);
}

bool StatusFilterNode::Keeps(Character* element) const {
    const auto& status = Require(_field, GetID(), "a status to filter by");
    // One comparison serves both subclasses: a holder gives true, which is kept when _keepHolders
    // is true and dropped when it is false; for a member without the status it is the reverse.
    return Require(element, GetID(), "a character in its list").RuntimeData().HasStatus(status.Id()) ==
           _keepHolders;
}

NodeValue GetCharactersNotInGameNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_OUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
    const CharacterList& crew = CrewInPlay(GetID());
    const auto& inGame = crew.CharactersInGame();
    auto notInGame = std::make_shared<CharacterNodeList>();
    for (Character* character : crew.AllCharacters()) {
        if (std::ranges::find(inGame, character) == inGame.end()) notInGame->Elements.push_back(character);
    }
    return notInGame;
}

NodeValue GetCharacterWithLowestAttribute::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_CHARACTER_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    GetInputValue(Input(INPUT_ATTRIBUTE_INDEX), _attribute, canvas);
    // Checked before the list is pulled, so a missing attribute fails without evaluating whatever
    // feeds input 0.
    if (!_attribute) {
        Log::Error("Attribute is null");
        throw MissingValueException(GetID(), "an attribute");
    }
    const auto list =
        GetInputValue<std::shared_ptr<CharacterNodeList>>(Input(INPUT_CHARACTERLIST_INDEX), canvas);
    if (!list) {
        Log::Error("Characters list is null");
        throw MissingValueException(GetID(), "a list of characters");
    }
    // Above every attribute value, which lies within 0..1.
    float lowest = 2;
    Character* weakest = nullptr;
    for (Character* member : list->Elements) {
        const auto& data = Require(member, GetID(), "a character in its list").RuntimeData();
        // Skipping the dead comes before the attribute lookup, so a dead member without the
        // attribute does not fail the node.
        if (!data.IsAlive()) continue;
        const float value =
            Require(data.GetAttributeById(_attribute->Id()), GetID(), "the attribute on a live character")
                .Value();
        // Strictly less, so values 0.4, 0.2, 0.2 choose the second member and the third does not
        // replace it.
        if (value < lowest) {
            lowest = value;
            weakest = member;
        }
    }
    if (weakest) return weakest;
    // The platform's draw answers 0 for an empty range, which would read past the list.
    if (list->Elements.empty()) throw std::out_of_range("No character to pick from an empty list");
    // Reached when the list has members but none alive. The loop has already rejected null
    // entries, so the pick is a real character.
    return list->Elements[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(list->Count())))];
}

void GetCharacterWithLowestAttribute::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_attribute", _attribute);
}

} // namespace quelvar
