#pragma once

#include "frontend/tooltips/TooltipPanel.h"
#include "platform/l10n/LocalizedString.h"
#include "platform/lifetime/Weak.h"
#include "platform/ui/Label.h"

namespace quelvar {

class Character;
class CharacterStatus;

struct CharacterTooltipSettings {
    platform::Weak<platform::Label> Text;
    // Terms whose texts are colours of the "<color=...>" tag.
    platform::LocalizedString PositiveColor;
    platform::LocalizedString NegativeColor;
    platform::LocalizedString WarningColor;
    bool SpecialHandlingOfDeadCharacterStatus = true;
    bool UseFullCharacterName = true;
    CharacterStatus* DeadCharacterStatus = nullptr;
};

// A crew member's name and the statuses the interface shows, coloured by their kind.
class CharacterTooltipContentHandler : public TooltipParameterSourceHandler {
public:
    CharacterTooltipContentHandler(platform::Widget& panel, CharacterTooltipSettings settings)
        : TooltipParameterSourceHandler(panel), _settings(std::move(settings)) {}

    void HandleContent(const TooltipContent& content) override;
    std::optional<std::string> GetParameterValue(std::string_view parameter) const override;

private:
    CharacterTooltipSettings _settings;
    Character* _lastCharacter = nullptr;
};

} // namespace quelvar
