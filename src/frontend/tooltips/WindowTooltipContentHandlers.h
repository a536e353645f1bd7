#pragma once

#include "frontend/tooltips/PropTooltipContentHandlers.h"

#include <string>

namespace quelvar {

class TextTooltipContent;
class UIButtonTooltipContent;

// A window text: the text term, a line break, the term line.
std::string WindowText(const TextTooltipContent& content);
// A window button: its active term while the widget can be pressed, else its inactive one.
std::string ButtonText(const UIButtonTooltipContent& content, const platform::Widget* widget);

// The journal window and the end-of-day window explain their texts only.
class TextUITooltipContentHandler : public LabelTooltipContentHandler {
public:
    using LabelTooltipContentHandler::LabelTooltipContentHandler;
    void HandleContent(const TooltipContent& content) override;
};
using StarlogUITooltipContentHandler = TextUITooltipContentHandler;
using EndDayUITooltipContentHandler = TextUITooltipContentHandler;

// The menus' text tooltips: the text term alone.
class TextTooltipContentHandler : public LabelTooltipContentHandler {
public:
    using LabelTooltipContentHandler::LabelTooltipContentHandler;
    void HandleContent(const TooltipContent& content) override;
};

// The workshop window: texts, the reactivation toggle and the confirm button.
class CraftingUITooltipContentHandler : public LabelTooltipContentHandler {
public:
    CraftingUITooltipContentHandler(platform::Widget& panel, platform::Label* text,
                                    platform::Widget* confirmButton, platform::Widget* reactivateToggle)
        : LabelTooltipContentHandler(panel, text), _confirmButton(confirmButton),
          _reactivateToggle(reactivateToggle) {}

    void HandleContent(const TooltipContent& content) override;

private:
    platform::Weak<platform::Widget> _confirmButton;
    platform::Weak<platform::Widget> _reactivateToggle;
};

} // namespace quelvar
