/*
 * Writes the label text for window and menu tooltips, choosing the wording by the concrete type of
 * the content it is given. Button texts also depend on whether the widget can be pressed at the
 * moment the content is handled; a later change shows only when it is handled again. Content of a
 * type the handler does not know leaves the label's text unchanged.
 */
#include "frontend/tooltips/WindowTooltipContentHandlers.h"

#include "frontend/tooltips/PropTooltipContents.h"
#include "frontend/tooltips/TooltipText.h"
#include "frontend/tooltips/WindowTooltipContents.h"
#include "platform/ui/Widget.h"
#include "survival/crafting/CraftingData.h"

namespace quelvar {

using namespace tooltip_text;

namespace {

bool CanBePressed(const platform::Widget* widget) {
    // A missing widget counts as one that cannot be pressed, so a button that is gone gets its
    // inactive text.
    return widget && widget->IsInteractableInHierarchy();
}

} // namespace

std::string WindowText(const TextTooltipContent& content) {
    // The line break stays even when there is no additional term, so the text then ends with an
    // empty line.
    return TermText(content.TextTerm()) + std::string(NL) + TermLine(content.AdditionalTooltipContent);
}

std::string ButtonText(const UIButtonTooltipContent& content, const platform::Widget* widget) {
    const auto& term = CanBePressed(widget) ? content.ActiveButtonTerm : content.InactiveButtonTerm;
    return TermText(term) + std::string(NL) + TermLine(content.AdditionalTooltipContent);
}

void TextUITooltipContentHandler::HandleContent(const TooltipContent& content) {
    if (const auto* text = dynamic_cast<const TextTooltipContent*>(&content)) SetText(WindowText(*text));
}

void TextTooltipContentHandler::HandleContent(const TooltipContent& content) {
    if (const auto* text = dynamic_cast<const TextTooltipContent*>(&content))
        SetText(TermText(text->TextTerm()));
}

void CraftingUITooltipContentHandler::HandleContent(const TooltipContent& content) {
    if (const auto* text = dynamic_cast<const TextTooltipContent*>(&content)) {
        SetText(WindowText(*text));
    } else if (const auto* button = dynamic_cast<const UIButtonTooltipContent*>(&content)) {
        SetText(ButtonText(*button, _reactivateToggle.Get()));
    } else if (const auto* confirm = dynamic_cast<const CraftingButtonUITooltipContent*>(&content)) {
        // Inactive is the fallback. A pressable button wins over a running job, so the busy text
        // needs both a button that cannot be pressed and an ongoing job.
        const auto* term = &confirm->CraftingInactiveButtonTerm;
        if (CanBePressed(_confirmButton.Get()))
            term = &confirm->CraftingActiveButtonTerm;
        else if (confirm->Crafting && confirm->Crafting->RuntimeData().IsOngoing)
            term = &confirm->CraftingBusyButtonTerm;
        SetText(TermText(*term) + std::string(NL) + TermLine(confirm->AdditionalTooltipContent));
    }
}

} // namespace quelvar
