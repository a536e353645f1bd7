#include "frontend/tooltips/WindowTooltipContents.h"

#include "frontend/tooltips/TooltipText.h"

namespace quelvar {

using tooltip_text::IsNonEmpty;

bool UIButtonTooltipContent::IsValid() const {
    return IsNonEmpty(ActiveButtonTerm) && IsNonEmpty(InactiveButtonTerm);
}

bool CraftingButtonUITooltipContent::IsValid() const {
    return Crafting && IsNonEmpty(CraftingActiveButtonTerm) && IsNonEmpty(CraftingInactiveButtonTerm) &&
           IsNonEmpty(CraftingBusyButtonTerm);
}

bool EventButtonUITooltipContent::IsValid() const {
    return IsNonEmpty(EventActiveButtonTerm) && IsNonEmpty(EventInactiveButtonTerm);
}

} // namespace quelvar
