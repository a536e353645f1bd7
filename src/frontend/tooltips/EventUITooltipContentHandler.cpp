#include "frontend/tooltips/EventUITooltipContentHandler.h"

#include "frontend/tooltips/PropTooltipContents.h"
#include "frontend/tooltips/TooltipText.h"
#include "frontend/tooltips/WindowTooltipContentHandlers.h"
#include "frontend/tooltips/WindowTooltipContents.h"
#include "platform/ui/Label.h"
#include "station/cards/ChoiceCardController.h"
#include "station/windows/WindowView.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/events/BaseActionCondition.h"
#include "survival/items/IItem.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

namespace quelvar {

using namespace tooltip_text;

namespace {

using Hidden = WindowView::WindowViewStatusChanged::Handler;

} // namespace

EventUITooltipContentHandler::EventUITooltipContentHandler(platform::Widget& panel,
                                                           EventUITooltipSettings settings)
    : TooltipParameterSourceHandler(panel), _settings(std::move(settings)) {
    if (auto* view = _settings.EventView.Get())
        view->onWindowViewHidden.Add(
            Hidden::Bind<&EventUITooltipContentHandler::UnregisterInLocalization>(*this));
}

EventUITooltipContentHandler::~EventUITooltipContentHandler() {
    // The window may be gone first.
    if (auto* view = _settings.EventView.Get())
        view->onWindowViewHidden.Remove(
            Hidden::Bind<&EventUITooltipContentHandler::UnregisterInLocalization>(*this));
}

void EventUITooltipContentHandler::SetText(std::string text) const {
    if (auto* label = _settings.Text.Get()) label->Text = std::move(text);
}

void EventUITooltipContentHandler::HandleContent(const TooltipContent& content) {
    if (const auto* text = dynamic_cast<const TextTooltipContent*>(&content)) {
        SetText(WindowText(*text));
    } else if (const auto* card = dynamic_cast<const EventCardsUITooltipContent*>(&content)) {
        if (!card->Choice) return;
        RegisterInLocalization();
        _decisionName = DecisionName(*card->Choice);
        _termString = TermLine(card->AdditionalTooltipContent);
        SetText(_decisionName + std::string(NL) + _termString);
    } else if (const auto* button = dynamic_cast<const UIButtonTooltipContent*>(&content)) {
        SetText(ButtonText(*button, _settings.ConfirmButton.Get()));
    } else if (const auto* confirm = dynamic_cast<const EventButtonUITooltipContent*>(&content)) {
        // The confirm button explains itself, rather than keeping another element's text.
        UIButtonTooltipContent asButton;
        asButton.ActiveButtonTerm = confirm->EventActiveButtonTerm;
        asButton.InactiveButtonTerm = confirm->EventInactiveButtonTerm;
        asButton.AdditionalTooltipContent = confirm->AdditionalTooltipContent;
        SetText(ButtonText(asButton, _settings.ConfirmButton.Get()));
    }
}

std::string EventUITooltipContentHandler::DecisionName(const ChoiceCardController& card) {
    switch (card.GetChoiceType()) {
    case EPlayerChoice::NO_CHOICE:
        return TermText(_settings.NoChoiceName);
    case EPlayerChoice::YES:
        return TermText(_settings.YesDecisionName);
    case EPlayerChoice::NO:
        return TermText(_settings.NoDecisionName);
    case EPlayerChoice::ATTRIBUTE:
        _paramCharacter = card.GetCharacter();
        return AttributeName(card);
    case EPlayerChoice::ITEM:
        return TermText(card.GetItemValue().BaseStaticData().Name());
    case EPlayerChoice::CHARACTER:
        _paramCharacter = &card.GetCharacterValue();
        return CharacterName(*_paramCharacter);
    case EPlayerChoice::RESOURCE:
        return ResourceName(card);
    case EPlayerChoice::SPRITE: {
        const auto* condition = card.ActionCondition();
        if (!condition) return _decisionName;
        return TermText(card.Interactable() ? condition->SelectableTerm() : condition->NotSelectableTerm());
    }
    case EPlayerChoice::NONE:
        break;
    }
    return _decisionName;
}

std::string EventUITooltipContentHandler::AttributeName(const ChoiceCardController& card) const {
    const auto& attribute = card.GetAttributeValue();
    const auto name = TermText(attribute.NameTerm());
    const auto levelName = [&attribute](float value) {
        return TermText(attribute.GetAttributeLevel(value).NameTerm());
    };
    const auto valueOf = [&attribute](const Character& member) {
        const auto* value = member.RuntimeData().GetAttributeByObject(attribute);
        return value ? value->Value() : 0.0f;
    };
    auto* member = card.GetCharacter();
    const auto* crew = _settings.Crew;
    if (!member) {
        const float team = crew ? CharacterAttribute::CalculateTeamAttributeValue(*crew, attribute.Id())
                                : CharacterAttribute::CalculateTeamAttributeValue(attribute.Id());
        return Format("{0} {1} ({2})", {TermText(_settings.CrewAttributeTerm), name, levelName(team)});
    }
    const bool captain =
        crew && !crew->CharactersInGame().empty() && crew->CharactersInGame().front() == member;
    if (captain)
        return Format("{0} {1} ({2})",
                      {TermText(_settings.CaptainAttributeTerm), name, levelName(valueOf(*member))});
    return Format("{0} ({1})", {name, levelName(valueOf(*member))});
}

std::string EventUITooltipContentHandler::CharacterName(const Character& character) const {
    const auto& runtime = character.RuntimeData();
    std::string text = "<b>" + character.FullName() + "</b>";
    if (runtime.HasStatusPreventingSelectionInEventChoices()) {
        text += std::string(NL) + std::string(NL);
        for (const auto* status : runtime.CurrentStatuses())
            if (!status->AllowsSelectionInEventChoice())
                text += Format("<color={1}>{0}</color>",
                               {TermText(status->NameTerm()), TermText(_settings.NegativeColor)}) +
                        std::string(NL);
        return text;
    }
    text += std::string(NL);
    for (const auto& value : runtime.CurrentAttributes()) {
        const auto* attribute = value.Attribute();
        if (!attribute) continue;
        text += std::string(NL) + TermText(attribute->NameTerm()) + ": " +
                TermText(attribute->GetAttributeLevel(value.Value()).NameTerm());
    }
    return text;
}

std::string EventUITooltipContentHandler::ResourceName(const ChoiceCardController& card) const {
    const auto& resource = card.GetGameResource();
    const auto name = resource.Resource ? TermText(resource.Resource->NameTerm()) : std::string();
    if (!card.UseResource() || resource.Amount <= 0) return name;
    const auto required = std::to_string(resource.Amount);
    if (card.Interactable()) return Format("{0}: <color=green>{1}/{2}</color>", {name, required, required});
    const int current = _settings.Resources && resource.Resource
                            ? _settings.Resources->GetResourceValue(*resource.Resource)
                            : 0;
    return Format("{0}: <color=red>{1}/{2}</color>", {name, std::to_string(current), required});
}

std::optional<std::string> EventUITooltipContentHandler::GetParameterValue(std::string_view parameter) const {
    if (parameter.find(CHARACTER_SEX_PARAMETER) == std::string_view::npos) return std::nullopt;
    return SexOption(parameter, _paramCharacter && _paramCharacter->StaticData().Female());
}

} // namespace quelvar
