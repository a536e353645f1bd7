/*
 * Loads an option's picture and its three text terms, and gives the default rule, which ignores
 * the picked card and lets the option be selected every time.
 */
#include "survival/events/BaseActionCondition.h"

#include "platform/assets/AssetReader.h"

namespace quelvar {

void BaseActionCondition::Load(platform::AssetReader& reader) {
    _sprite = AuthoredSprite::Read(reader, "_sprite");
    _iconTerm.Term = reader.Optional<std::string>("_iconTerm");
    _selectableTerm.Term = reader.Optional<std::string>("_selectableTerm");
    _notSelectableTerm.Term = reader.Optional<std::string>("_notSelectableTerm");
}

bool BaseActionCondition::CanSelect(const ChoiceCardController*) const {
    return true;
}

} // namespace quelvar
