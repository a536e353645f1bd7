#include "graph/events/PlayerDecision.h"

#include "graph/values/NodeValue.h"
#include "platform/l10n/Localization.h"
#include "station/cards/BaseActionCondition.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/items/IItem.h"

#include <typeinfo>

namespace quelvar {

void PlayerDecision::SetWasChosen(bool value) {
    PlayerDecision* current = CurrentlyUsedPlayerDecision();
    if (value && current && current != this) current->SetWasChosen(false);
    _wasChosen = value;
    CURRENTLY_USED_PLAYER_DECISION = this;
}

std::string PlayerAttributeDecision::ToString() const {
    if (!_result) return {};
    const std::string& term = _result->NameTerm().Term;
    return platform::Localization::Instance().GetTranslation(term).value_or(term);
}

std::string PlayerCharacterDecision::ToString() const {
    return ReadableTypeName(typeid(*this));
}

std::string PlayerItemDecision::ToString() const {
    return Result ? Result->Name() : std::string();
}

std::string PlayerResourceDecision::ToString() const {
    return Result.Resource ? Result.ToString() : std::string();
}

std::string PlayerSpriteDecision::ToString() const {
    return Result ? Result->SpriteName() : std::string();
}

} // namespace quelvar
