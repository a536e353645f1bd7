/*
 * Declares the tooltip handler that serves the expedition window: it writes one label from the
 * content it is handed and answers parameter lookups by name. The label, the confirm button and
 * the toggle are held through weak references, because the widgets belong to the window and the
 * panel, not to the handler.
 */
#pragma once

#include "frontend/tooltips/TooltipPanel.h"
#include "platform/lifetime/Weak.h"
#include "platform/ui/Label.h"

#include <string>

namespace quelvar {

class Character;

// The expedition window: its texts, the reactivation toggle, the crew and equipment slots and
// the confirm button.
class ExpeditionUITooltipContentHandler : public TooltipParameterSourceHandler {
public:
    ExpeditionUITooltipContentHandler(platform::Widget& panel, platform::Label* text,
                                      platform::Widget* confirmButton, platform::Widget* reactivateToogle)
        : TooltipParameterSourceHandler(panel), _text(text), _confirmButton(confirmButton),
          _reactivateToogle(reactivateToogle) {}

    void HandleContent(const TooltipContent& content) override;
    std::optional<std::string> GetParameterValue(std::string_view parameter) const override;

private:
    void SetText(std::string text) const;

    platform::Weak<platform::Label> _text;
    platform::Weak<platform::Widget> _confirmButton;
    platform::Weak<platform::Widget> _reactivateToogle;
    std::string _termString;
    std::string _reasonString;
    // Starts null, so code that reads it has to allow for no character having been remembered yet.
    Character* _lastCharacter = nullptr;
};

} // namespace quelvar
