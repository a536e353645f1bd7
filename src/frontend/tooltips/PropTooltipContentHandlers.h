#pragma once

#include "frontend/tooltips/TooltipPanel.h"
#include "platform/lifetime/Weak.h"
#include "platform/ui/Label.h"

#include <string>

namespace quelvar {

class VisualsTooltipContent;

// The handlers of the station props that write one label from one content kind.
class LabelTooltipContentHandler : public TooltipContentHandler {
public:
    LabelTooltipContentHandler(platform::Widget& panel, platform::Label* text)
        : TooltipContentHandler(panel), _text(text) {}

protected:
    platform::Label* Text() const { return _text.Get(); }
    void SetText(std::string text) const;

private:
    platform::Weak<platform::Label> _text;
};

// The end-of-day prop: its name, whether the day's event is resolved, the term line.
class EndDayTooltipContentHandler : public LabelTooltipContentHandler {
public:
    using LabelTooltipContentHandler::LabelTooltipContentHandler;
    void HandleContent(const TooltipContent& content) override;
};

// The event computer: its name, the decision's state, the term line.
class EventTooltipContentHandler : public LabelTooltipContentHandler {
public:
    using LabelTooltipContentHandler::LabelTooltipContentHandler;
    void HandleContent(const TooltipContent& content) override;
};

// An item prop: its level name, and whether it is damaged.
class ItemTooltipContentHandler : public LabelTooltipContentHandler {
public:
    using LabelTooltipContentHandler::LabelTooltipContentHandler;
    void HandleContent(const TooltipContent& content) override;

private:
    std::string _nameInfo;
    std::string _itemInfo;
    std::string _termString;
};

// The journal prop: a text term and the term line.
class StarlogTooltipContentHandler : public LabelTooltipContentHandler {
public:
    using LabelTooltipContentHandler::LabelTooltipContentHandler;
    void HandleContent(const TooltipContent& content) override;
};

// A scene visual's tooltip term; "TTSTRVAR_n" names its n-th additional variable.
class VisualsTooltipContentHandler : public TooltipParameterSourceHandler {
public:
    VisualsTooltipContentHandler(platform::Widget& panel, platform::Label* text)
        : TooltipParameterSourceHandler(panel), _text(text) {}

    void HandleContent(const TooltipContent& content) override;
    std::optional<std::string> GetParameterValue(std::string_view parameter) const override;

private:
    platform::Weak<platform::Label> _text;
    platform::Weak<const VisualsTooltipContent> _lastVisualTooltipContent;
};

} // namespace quelvar
