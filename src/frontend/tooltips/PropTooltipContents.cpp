/*
 * Tells whether each tooltip content is set up well enough to show, and finds the crew member a
 * character content stands for. The checks cover the data and main texts, not the status texts.
 */
#include "frontend/tooltips/PropTooltipContents.h"

#include "core/base/TooltipTerm.h"
#include "frontend/tooltips/TooltipText.h"
#include "platform/log/Log.h"
#include "survival/crew/CharacterList.h"

#include <algorithm>

namespace quelvar {

using tooltip_text::IsNonEmpty;

namespace {

bool AllNonEmpty(const std::vector<LocalizedString>& terms) {
    // An empty list passes, so a content without level names still counts as valid.
    return std::all_of(terms.begin(), terms.end(),
                       [](const LocalizedString& term) { return IsNonEmpty(term); });
}

} // namespace

bool CharacterTooltipContent::IsValid() const {
    // The forced mode never falls back to the crew list: with the flag set and no character, the
    // content is invalid.
    if (UseForcedCharacter) return ForcedCharacter != nullptr;
    return Characters && CharacterIndex >= 0 && CharacterIndex < Characters->GetCharacterCount();
}

Character* CharacterTooltipContent::GetCharacter() const {
    if (UseForcedCharacter && ForcedCharacter) return ForcedCharacter;
    // IsValid() keeps the index within 0 to count - 1, so the cast and the lookup stay in range.
    if (!UseForcedCharacter && IsValid())
        return Characters->CharactersInGame()[static_cast<size_t>(CharacterIndex)];
    platform::Log::Warning("Bad setup in CharacterTooltipContent in {0}", ObjectName);
    return nullptr;
}

bool EndDayTooltipContent::IsValid() const {
    return Data && IsNonEmpty(EndDayName);
}

bool EventTooltipContent::IsValid() const {
    return Data && IsNonEmpty(EventName);
}

bool ExpeditionTooltipContent::IsValid() const {
    return AllNonEmpty(ExpeditionNamesWithLevel) && AllNonEmpty(SuitLevelName);
}

bool ItemTooltipContent::IsValid() const {
    return AllNonEmpty(ItemNamesWithLevel);
}

bool TextTooltipContent::IsValid() const {
    return IsNonEmpty(_textTerm);
}

bool VisualsTooltipContent::IsValid() const {
    return TooltipTerm && IsNonEmpty(TooltipTerm->Term());
}

} // namespace quelvar
