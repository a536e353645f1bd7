#pragma once

#include "frontend/tooltips/TooltipPanel.h"
#include "platform/lifetime/Weak.h"
#include "platform/ui/Label.h"

#include <string>

namespace quelvar {

class CharacterList;

struct ExpeditionTooltipSettings {
    platform::Weak<platform::Label> Text;
    // The second label, for the bay's status beside the suit's lines.
    platform::Weak<platform::Label> StatusText;
    bool DisplaySuitInfo = false;
    // Its live members decide whether an expedition can leave.
    CharacterList* Crew = nullptr;
};

// The expedition bay prop: its level name and why no expedition can leave now, with the suit's
// level and hint when asked.
class ExpeditionTooltipContentHandler : public TooltipContentHandler {
public:
    ExpeditionTooltipContentHandler(platform::Widget& panel, ExpeditionTooltipSettings settings)
        : TooltipContentHandler(panel), _settings(std::move(settings)) {}

    void HandleContent(const TooltipContent& content) override;

private:
    ExpeditionTooltipSettings _settings;
    std::string _systemStatusString;
    std::string _levelNameString;
    std::string _termString;
    std::string _suitLevelNameString;
    std::string _suitTermString;
};

} // namespace quelvar
