/*
 * Fills a status from its authored record: the shared property fields first, then the rules that
 * apply while a crew member holds it. The fields are read independently, and Load does not check
 * that they agree with each other.
 */
#include "survival/crew/CharacterStatus.h"

#include "platform/assets/AssetReader.h"
#include "survival/crew/CharacterNeed.h"
#include "survival/items/IItem.h"

namespace quelvar {

void CharacterStatus::Load(platform::AssetReader& reader) {
    CharacterProperty::Load(reader);
    _priority = reader.Optional<int32_t>("_priority", 0);
    // The defaults make a bare record harmless: what is allowed defaults to true and what is
    // forbidden or ended to false, so an author writes only the exceptions.
    _allowsDrawingInShip = reader.Optional<bool>("_allowsDrawingInShip", true);
    _endsGameIfCaptainHasIt = reader.Optional<bool>("_endsGameIfCaptainHasIt", false);
    _allowsGoingOnExpedition = reader.Optional<bool>("_allowsGoingOnExpedition", true);
    _preventsReturnFromExpedition = reader.Optional<bool>("_preventsReturnFromExpedition", false);
    _allowsSelectionInEventChoice = reader.Optional<bool>("_allowsSelectionInEventChoice", true);
    _allowsRationing = reader.Optional<bool>("_allowsRationing", true);
    reader.ReferenceList("_disallowedRemedies", _disallowedRemedies);
    reader.ReferenceList("_remediesRequiringStatus", _remediesRequiringStatus);
    _ignoresDailyNeedChanges = reader.Optional<bool>("_ignoresDailyNeedChanges", false);
    reader.ReferenceList("_needsIgnoringDailyChanges", _needsIgnoringDailyChanges);
    _ignoresAllNeedChanges = reader.Optional<bool>("_ignoresAllNeedChanges", false);
    reader.ReferenceList("_needsIgnoringAllChanges", _needsIgnoringAllChanges);
    _isVisibleInUI = reader.Optional<bool>("_isVisibleInUI", false);
    _isPositive = reader.Optional<bool>("_isPositive", false);
    // Read separately from the positive flag, so a status may be both or neither.
    _isNegative = reader.Optional<bool>("_isNegative", false);
    _isDead = reader.Optional<bool>("_isDead", false);
}

} // namespace quelvar
