/*
 * Decides whether a window's tooltip content is complete enough to use. The terms checked must
 * have text in the current language, not just a name, so the answer can change with the language.
 */
#include "frontend/tooltips/WindowTooltipContents.h"

#include "frontend/tooltips/TooltipText.h"

namespace quelvar {

using tooltip_text::IsNonEmpty;

bool UIButtonTooltipContent::IsValid() const {
    // Both are required because ButtonText picks between them only when the content is handled.
    return IsNonEmpty(ActiveButtonTerm) && IsNonEmpty(InactiveButtonTerm);
}

bool CraftingButtonUITooltipContent::IsValid() const {
    return Crafting && IsNonEmpty(CraftingActiveButtonTerm) && IsNonEmpty(CraftingInactiveButtonTerm) &&
           IsNonEmpty(CraftingBusyButtonTerm);
}

bool EventButtonUITooltipContent::IsValid() const {
    return IsNonEmpty(EventActiveButtonTerm) && IsNonEmpty(EventInactiveButtonTerm);
}

bool ExpeditionItemUITooltipContent::IsValid() const {
    return Planner && Items && IsNonEmpty(NoItemName);
}

bool ExpeditionButtonUITooltipContent::IsValid() const {
    return IsNonEmpty(DestinationInactiveConfirmButtonTerm) &&
           IsNonEmpty(CharacterInactiveConfirmButtonTerm) && IsNonEmpty(ActiveConfirmButtonTerm) &&
           IsNonEmpty(LockedInactiveConfirmButtonTerm);
}

} // namespace quelvar
