/*
 * Turns the contents of station props into label text. Each handler casts the content it is given
 * to the kind it knows, returns without touching the label if that fails, and otherwise joins
 * translated terms, a coloured status and a term line. The visuals handler also remembers its
 * content, because the parameters in its text are looked up later through GetParameterValue.
 */
#include "frontend/tooltips/PropTooltipContentHandlers.h"

#include "core/base/TooltipTerm.h"
#include "frontend/tooltips/PropTooltipContents.h"
#include "frontend/tooltips/TooltipText.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/log/Log.h"
#include "platform/ui/Label.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Item.h"
#include "survival/items/Remedium.h"

#include <fmt/format.h>

namespace quelvar {

using namespace tooltip_text;

namespace {

constexpr std::string_view RED_STATUS = "{0}: <color=red>{1}</color=red>";
constexpr std::string_view GREEN_STATUS = "{0}: <color=green>{1}</color=green>";

// Puts the name, the status and the term line in that order, with a separator between each two.
std::string NameStatusTerm(const std::string& name, const std::string& status, const TooltipTerm* term) {
    return name + std::string(NL) + status + std::string(NL) + TermLine(term);
}

// The level's entry of a per-level name list; none beyond the list.
const LocalizedString* LevelEntry(const std::vector<LocalizedString>& names, int level) {
    // Levels count from 1: level 1 reads names[0], and level 0 gives index -1 and so no entry.
    // With three names, level 4 gives index 3, which is past the end.
    const int index = level - 1;
    if (index < 0 || static_cast<size_t>(index) >= names.size()) return nullptr;
    return &names[static_cast<size_t>(index)];
}

} // namespace

void LabelTooltipContentHandler::SetText(std::string text) const {
    // The label is weakly held; once it is gone the text is dropped.
    if (auto* label = Text()) label->Text = std::move(text);
}

void EndDayTooltipContentHandler::HandleContent(const TooltipContent& content) {
    const auto* endDay = dynamic_cast<const EndDayTooltipContent*>(&content);
    if (!endDay || !endDay->Data) return;
    const auto* custom = endDay->CustomEndDayTooltipTerm;
    // The custom term replaces the configured name only while it holds a non-empty value, so
    // clearing the variable brings the usual name back.
    const auto name =
        custom && !custom->Value.empty() ? TermText(custom->Value) : TermText(endDay->EndDayName);
    const auto status =
        endDay->Data->DailyEventResolved
            ? Format(GREEN_STATUS, {TermText(endDay->StatusName), TermText(endDay->StatusReady)})
            : Format(RED_STATUS, {TermText(endDay->StatusName), TermText(endDay->StatusNotReady)});
    SetText(NameStatusTerm(name, status, endDay->AdditionalTooltipTerm));
}

void EventTooltipContentHandler::HandleContent(const TooltipContent& content) {
    const auto* event = dynamic_cast<const EventTooltipContent*>(&content);
    if (!event || !event->Data) return;
    const auto statusName = TermText(event->StatusName);
    std::string status;
    // The order of these tests decides the text: an unopened starlog comes first, so its red
    // status shows even if the day's event is already resolved.
    if (!event->Data->StarlogOpenedOnFirstDay())
        status = Format(RED_STATUS, {statusName, TermText(event->OpenStarlog)});
    else if (event->Data->DailyEventResolved)
        status = Format(GREEN_STATUS, {statusName, TermText(event->DecisionMade)});
    else
        status = Format(RED_STATUS, {statusName, TermText(event->DecisionAwaits)});
    SetText(NameStatusTerm(TermText(event->EventName), status, event->AdditionalTooltipTerm));
}

void ItemTooltipContentHandler::HandleContent(const TooltipContent& content) {
    const auto* itemContent = dynamic_cast<const ItemTooltipContent*>(&content);
    // The label is checked up front, so the stored pieces stay unchanged when there is nothing to
    // write to.
    if (!itemContent || !Text() || !itemContent->Item) return;
    auto* item = itemContent->Item;
    const auto* entry = LevelEntry(itemContent->ItemNamesWithLevel, item->BaseRuntimeData().Level());
    if (dynamic_cast<const Item*>(item)) {
        const auto damaged = TermText(itemContent->DamagedItemName);
        // The mark needs both a damaged item and a non-empty text, so a missing term does not
        // leave an empty pair of colour tags.
        _itemInfo =
            item->IsDamaged() && !damaged.empty() ? Format(" <color=red>{0}</color=red>", {damaged}) : "";
        if (entry) _nameInfo = TermText(*entry);
    } else if (const auto* consumable = dynamic_cast<const ConsumableRemedium*>(item)) {
        _itemInfo.clear();
        if (entry) _nameInfo = FormatTerm(*entry, {fmt::format("{}", consumable->RuntimeData().Amount())});
    } else if (dynamic_cast<const Remedium*>(item)) {
        _itemInfo.clear();
        if (entry) _nameInfo = TermText(*entry);
    }
    _termString = TermLine(itemContent->AdditionalTooltipContent);
    SetText(_nameInfo + " " + _itemInfo + std::string(NL) + _termString);
}

void StarlogTooltipContentHandler::HandleContent(const TooltipContent& content) {
    const auto* text = dynamic_cast<const TextTooltipContent*>(&content);
    if (!text) return;
    SetText(TermText(text->TextTerm()) + std::string(NL) + TermLine(text->AdditionalTooltipContent));
}

void VisualsTooltipContentHandler::HandleContent(const TooltipContent& content) {
    const auto* visuals = dynamic_cast<const VisualsTooltipContent*>(&content);
    if (!visuals) return;
    // Stored before the term line is built: GetParameterValue answers from this content, so a
    // lookup made while the text is resolved must already find the new one.
    _lastVisualTooltipContent = visuals;
    RegisterInLocalization();
    if (auto* label = _text.Get()) label->Text = TermLine(visuals->TooltipTerm);
}

// Answers a parameter from the last content shown. An unknown prefix, an unreadable index or a
// content that no longer exists gives nullopt.
std::optional<std::string> VisualsTooltipContentHandler::GetParameterValue(std::string_view parameter) const {
    const auto* visuals = _lastVisualTooltipContent.Get();
    if (!visuals || !parameter.starts_with(STRING_VARIABLE_PREFIX)) return std::nullopt;
    const auto index = StringVariableIndex(parameter);
    // With two additional variables, indices 0 and 1 are answered and 2 is not.
    if (!index || *index >= visuals->AdditionalVariables.size()) return std::nullopt;
    const auto* variable = visuals->AdditionalVariables[*index].LocalizedStringVariable;
    // An entry that exists but has no localized string is logged, whereas an index outside the
    // list is passed over silently.
    if (!variable) {
        platform::Log::Error("Tooltip need localized string parameter at index {0} but this is null", *index);
        return std::nullopt;
    }
    return TermText(variable->Value);
}

} // namespace quelvar
