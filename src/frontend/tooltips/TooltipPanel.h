#pragma once

#include "platform/lifetime/Trackable.h"
#include "platform/lifetime/Weak.h"
#include "platform/ui/Widget.h"

#include <optional>
#include <string>
#include <string_view>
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
    TooltipContentHandler(const TooltipContentHandler&) = delete;
    TooltipContentHandler& operator=(const TooltipContentHandler&) = delete;

    virtual void HandleContent(const TooltipContent& content) = 0;

    void SetManager(TooltipsUIManager* manager) { _manager = manager; }
    platform::Widget* Panel() const { return _panel.Get(); }
    bool IsShown() const;
    void Show();
    void Hide();

protected:
    // The panel went out of sight.
    virtual void OnHidden() {}

private:
    platform::Weak<platform::Widget> _panel;
    TooltipsUIManager* _manager = nullptr;
};

// A handler whose texts may ask it for parameters ("TTCHARACTER_SEX", "TTSTRVAR_n"): it is one
// of the localisation's parameter sources from building such a text until it is hidden or gone.
class TooltipParameterSourceHandler : public TooltipContentHandler {
public:
    static constexpr std::string_view CHARACTER_SEX_PARAMETER = "TTCHARACTER_SEX";
    static constexpr std::string_view STRING_VARIABLE_PREFIX = "TTSTRVAR";

    using TooltipContentHandler::TooltipContentHandler;
    ~TooltipParameterSourceHandler() override { UnregisterInLocalization(); }

    virtual std::optional<std::string> GetParameterValue(std::string_view parameter) const = 0;
    void RegisterInLocalization();
    void UnregisterInLocalization();
    bool IsRegistered() const { return _registered; }

protected:
    void OnHidden() override { UnregisterInLocalization(); }

private:
    bool _registered = false;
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
