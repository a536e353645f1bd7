#include "frontend/tooltips/ExpeditionUITooltipContentHandler.h"

#include "core/base/TooltipTerm.h"
#include "frontend/tooltips/PropTooltipContents.h"
#include "frontend/tooltips/TooltipText.h"
#include "frontend/tooltips/WindowTooltipContentHandlers.h"
#include "frontend/tooltips/WindowTooltipContents.h"
#include "station/expedition/ExpeditionPlanner.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/expeditions/ExpeditionDestination.h"
#include "survival/items/IItem.h"
#include "survival/items/ItemList.h"

namespace quelvar {

using namespace tooltip_text;
using Page = EExpeditionPanels;

void ExpeditionUITooltipContentHandler::SetText(std::string text) const {
    if (auto* label = _text.Get()) label->Text = std::move(text);
}

void ExpeditionUITooltipContentHandler::HandleContent(const TooltipContent& content) {
    const std::string nl(NL);
    if (const auto* text = dynamic_cast<const TextTooltipContent*>(&content)) {
        SetText(WindowText(*text));
    } else if (const auto* button = dynamic_cast<const UIButtonTooltipContent*>(&content)) {
        SetText(ButtonText(*button, _reactivateToogle.Get()));
    } else if (const auto* slot = dynamic_cast<const ExpeditionCharacterUITooltipContent*>(&content)) {
        RegisterInLocalization();
        const auto& slots = slot->Planner->CharacterSlots();
        _lastCharacter = slot->CharacterSlot < slots.size() ? slots[slot->CharacterSlot] : nullptr;
        const auto name = _lastCharacter ? _lastCharacter->FullName() : std::string();
        if (!_lastCharacter || !_lastCharacter->RuntimeData().HasStatusPreventingGoingOnExpeditions()) {
            _termString = TermText(slot->RegularTooltipContent);
            SetText(name + nl + _termString);
            return;
        }
        const auto& runtime = _lastCharacter->RuntimeData();
        _termString.clear();
        _reasonString.clear();
        for (const auto& pair : slot->TermPairs)
            if (pair.Status && runtime.HasStatus(pair.Status->Id())) _reasonString = TermText(pair.Term);
        if (runtime.IsMissing() && IsNonEmpty(slot->MissingTerm))
            _reasonString = TermText(slot->MissingTerm);
        else if (!runtime.IsAlive() && IsNonEmpty(slot->DeadTerm))
            _reasonString = TermText(slot->DeadTerm);
        SetText(name + nl + _termString + _reasonString);
    } else if (const auto* item = dynamic_cast<const ExpeditionItemUITooltipContent*>(&content)) {
        const auto& slots = item->Planner->ItemSlots();
        const int index = item->ItemSlot < slots.size() ? slots[item->ItemSlot].CurrentItemIndex : -1;
        const auto& items = item->Items->Items;
        std::string name;
        if (index < 0 || static_cast<size_t>(index) >= items.size() || !items[static_cast<size_t>(index)]) {
            name = TermText(item->NoItemName);
            if (item->AdditionalTooltipContent) item->AdditionalTooltipContent->SetTerm({});
        } else {
            const auto& chosen = items[static_cast<size_t>(index)]->BaseStaticData();
            name = TermText(chosen.Name());
            if (item->AdditionalTooltipContent)
                item->AdditionalTooltipContent->SetTerm(chosen.ExpeditionDescription());
        }
        SetText(name + nl + TermLine(item->AdditionalTooltipContent));
    } else if (const auto* point = dynamic_cast<const ExpeditionDestinationUITooltipContent*>(&content)) {
        SetText(TermText(point->Destination->DestinationName()) + nl +
                TermText(point->Destination->Description()));
    } else if (const auto* confirm = dynamic_cast<const ExpeditionButtonUITooltipContent*>(&content)) {
        const auto* widget = _confirmButton.Get();
        const bool active = widget && widget->IsInteractableInHierarchy();
        const auto page = confirm->Planner ? confirm->Planner->CurrentPanel() : Page::NONE;
        const LocalizedString* term = nullptr;
        if (active) {
            if (page == Page::EQUIPMENT)
                term = &confirm->SendExpeditionConfirmButtonTerm;
            else if (page != Page::LOCKED)
                term = &confirm->ActiveConfirmButtonTerm;
        } else if (page == Page::DESTINATION) {
            term = &confirm->DestinationInactiveConfirmButtonTerm;
        } else if (page == Page::CHARACTER) {
            term = &confirm->CharacterInactiveConfirmButtonTerm;
        } else if (page == Page::LOCKED) {
            term = &confirm->LockedInactiveConfirmButtonTerm;
        }
        SetText((term ? TermText(*term) : std::string()) + nl + TermLine(confirm->AdditionalTooltipContent));
    }
}

std::optional<std::string>
ExpeditionUITooltipContentHandler::GetParameterValue(std::string_view parameter) const {
    if (!_lastCharacter || parameter.find(CHARACTER_SEX_PARAMETER) == std::string_view::npos)
        return std::nullopt;
    return SexOption(parameter, _lastCharacter->StaticData().Female());
}

} // namespace quelvar
