/*
 * Reads the crew member from input 0 anew on each pull, then takes the requested piece from their
 * static data or, for the captain flag, their runtime data.
 */
#include "nodes/crew/BreakCharacterNodes.h"

#include "platform/assets/AssetReader.h"
#include "survival/crew/Character.h"

namespace quelvar {

NodeValue BreakCharacterNodeBase::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    GetInputValue(Input(INPUT_INDEX), _character, canvas);
    // The subclass sets the count: with 3, output 3 throws here although the switch has a case for
    // it.
    if (outputIndex < 0 || outputIndex >= _outputCount)
        throw NotExistingOutputException(GetID(), outputIndex);
    if (!_character) throw MissingValueException(GetID(), "a character");
    const auto& data = _character->StaticData();
    switch (outputIndex) {
    case NAME_OUTPUT_INDEX:
        return data.Name();
    case SURNAME_OUTPUT_INDEX:
        return data.Surname();
    case IS_CAPTAIN_OUTPUT_INDEX:
        return _character->RuntimeData().IsCaptain();
    case SEX_OUTPUT_INDEX:
        return data.Female();
    // Only index 4 gets this far, and only with a count of 5.
    default:
        return data.IconTerm();
    }
}

void BreakCharacterNodeBase::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_character", _character);
}

} // namespace quelvar
