#pragma once

#include "frontend/tooltips/TooltipPanel.h"
#include "platform/l10n/LocalizedString.h"
#include "platform/lifetime/Weak.h"
#include "platform/ui/Label.h"

namespace quelvar {

class Character;
class CharacterList;
class ChoiceCardController;
class PlayerResources;
class WindowView;

struct EventUITooltipSettings {
    platform::Weak<platform::Label> Text;
    platform::LocalizedString YesDecisionName;
    platform::LocalizedString NoDecisionName;
    platform::LocalizedString NoChoiceName;
    platform::LocalizedString CrewAttributeTerm;
    platform::LocalizedString CaptainAttributeTerm;
    platform::LocalizedString NegativeColor;
    platform::Weak<platform::Widget> ConfirmButton;
    // Hiding it ends the handler's turn as a parameter source.
    platform::Weak<WindowView> EventView;
    // Its first member is the captain.
    CharacterList* Crew = nullptr;
    PlayerResources* Resources = nullptr;
};

// The event window: its texts, its choice cards and its confirm button.
class EventUITooltipContentHandler : public TooltipParameterSourceHandler {
public:
    EventUITooltipContentHandler(platform::Widget& panel, EventUITooltipSettings settings);
    ~EventUITooltipContentHandler() override;

    void HandleContent(const TooltipContent& content) override;
    std::optional<std::string> GetParameterValue(std::string_view parameter) const override;

protected:
    // Stays a source while the event window is open, whatever its panels do.
    void OnHidden() override {}

private:
    std::string DecisionName(const ChoiceCardController& card);
    std::string AttributeName(const ChoiceCardController& card) const;
    std::string CharacterName(const Character& character) const;
    std::string ResourceName(const ChoiceCardController& card) const;
    void SetText(std::string text) const;

    EventUITooltipSettings _settings;
    std::string _decisionName;
    std::string _termString;
    Character* _paramCharacter = nullptr;
};

} // namespace quelvar
