/*
 * Turns each kind of player decision into text. Without a result the text is empty, except for a
 * character decision, which gives its class name.
 */
#include "survival/events/PlayerDecisionKinds.h"

#include "graph/values/NodeValue.h"
#include "platform/l10n/Localization.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/events/BaseActionCondition.h"
#include "survival/items/IItem.h"

#include <typeinfo>

namespace quelvar {

std::string PlayerAttributeDecision::ToString() const {
    if (!_result) return {};
    const std::string& term = _result->NameTerm().Term;
    // An untranslated term is returned as it stands, not as empty text.
    return platform::Localization::Instance().GetTranslation(term).value_or(term);
}

std::string PlayerCharacterDecision::ToString() const {
    return ReadableTypeName(typeid(*this));
}

std::string PlayerItemDecision::ToString() const {
    return Result ? Result->Name() : std::string();
}

std::string PlayerResourceDecision::ToString() const {
    // Whether an amount was chosen depends on its resource, not on the number.
    return Result.Resource ? Result.ToString() : std::string();
}

std::string PlayerSpriteDecision::ToString() const {
    return Result ? Result->SpriteName() : std::string();
}

} // namespace quelvar
