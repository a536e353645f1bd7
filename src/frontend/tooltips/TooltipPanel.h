#pragma once

#include "platform/lifetime/Trackable.h"
#include "platform/lifetime/Weak.h"
#include "platform/ui/Widget.h"

#include <vector>

namespace quelvar {

class TooltipContent;
class TooltipsUIManager;

// One tooltip panel and the handler that writes its text. Showing it hides every other panel
// of its host.
class TooltipContentHandler : public platform::Trackable {
public:
    explicit TooltipContentHandler(platform::Widget& panel) : _panel(&panel) {}
    virtual ~TooltipContentHandler() = default;

    virtual void HandleContent(const TooltipContent& content) = 0;

    void SetManager(TooltipsUIManager* manager) { _manager = manager; }
    platform::Widget* Panel() const { return _panel.Get(); }
    bool IsShown() const;
    void Show();
    void Hide();

private:
    platform::Weak<platform::Widget> _panel;
    TooltipsUIManager* _manager = nullptr;
};

// The host of a set of tooltip panels, of which one shows at a time.
class TooltipsUIManager {
public:
    void Register(TooltipContentHandler& handler);
    void Activate(const TooltipContentHandler& handler);

private:
    std::vector<platform::Weak<TooltipContentHandler>> _handlers;
};

} // namespace quelvar
