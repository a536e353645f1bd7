#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <functional>
#include <vector>

namespace quelvar {

namespace platform {
class Widget;
}

class TooltipContent;
class TooltipContentHandler;
class TooltipTag;
class TooltipTagData;

enum class TooltipFlow { ON_CLICK = 0, HOVER = 1 };

struct TooltipControllerSettings {
    TooltipFlow Flow = TooltipFlow::HOVER;
    std::vector<TooltipTag*> Tags;
    // Without it the trigger is never filtered.
    TooltipTagData* TagData = nullptr;
    // The widget that explains itself.
    platform::Weak<platform::Widget> Trigger;
    // An interface element, or a prop of the scene layer, which a window or the end-of-game
    // blocker covers.
    bool IsInterfaceElement = true;
    // Held weakly: panels and contents may go before the trigger.
    platform::Weak<TooltipContent> Content;
    platform::Weak<TooltipContentHandler> Panel;
    float TimeToDisplayTooltip = 0.5f;
    float TooltipShowTime = 3;
    bool ShowOnTopRight = false;
    // Whether a window or the end-of-game blocker covers the scene props now.
    std::function<bool()> PropsBlocked;
};

// Shows a trigger's tooltip panel: in HOVER flow while the pointer is held on the trigger past
// the hover delay, in ON_CLICK flow for a while after a press. Times are game time, so a
// paused game holds them.
class TooltipController : public platform::Component {
public:
    explicit TooltipController(TooltipControllerSettings settings);

    void SetTooltipRect(TooltipContentHandler* panel);
    void FilteredTagsListUpdated();
    void MouseEnter();
    void MouseExit();
    // A press on a scene prop.
    void PointerPressed();

    bool HasFilteredTag() const { return _tooltipHasFilteredTag; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static double Now();
    void PointerEntered();
    void PointerLeft();
    void MouseOver();
    void PropHover();
    bool PointerOverInterface() const;
    void SetTooltipPosition() const;
    void SendTooltipContentToContentHandler() const;
    bool ContentValid() const;

    TooltipControllerSettings _settings;
    double _mouseOverTime = 0;
    double _lastTimeFromMouseDown = 0;
    bool _tooltipShouldBeDisplayed = false;
    bool _tooltipHasFilteredTag = false;
    bool _isMouseOver = false;
    // Between the trigger's pointer enter and leave, held or not.
    bool _isPointerOnTrigger = false;
};

} // namespace quelvar
