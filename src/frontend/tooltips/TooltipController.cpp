/*
 * Drives one tooltip panel from pointer input, either through a UI trigger's enter and exit events
 * or, when no trigger is set, by testing each update which scene tap target lies under the
 * pointer. Both paths feed a shared hover flag and start time. In the hover flow a held pointer
 * must outlast a delay before content is sent and the panel shown; in the click flow a press shows
 * it at once and a timer hides it. Filtered tags keep the panel from being shown in either flow.
 */
#include "frontend/tooltips/TooltipController.h"

#include "frontend/CameraCrop.h"
#include "frontend/tooltips/TooltipContent.h"
#include "frontend/tooltips/TooltipPanel.h"
#include "frontend/tooltips/TooltipTag.h"
#include "frontend/tooltips/TooltipTagData.h"
#include "platform/input/IInput.h"
#include "platform/loop/Engine.h"
#include "platform/render/Geometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"

#include <algorithm>

namespace quelvar {

namespace {

constexpr float PANEL_TOP_LINE = 0.95f;

using Listener = TooltipTagData::Listener;

} // namespace

TooltipController::TooltipController(TooltipControllerSettings settings) : _settings(std::move(settings)) {}

double TooltipController::Now() {
    return platform::Engine::Current().Clock().GameTime();
}

void TooltipController::Awake() {
    if (auto* trigger = _settings.Trigger.Get()) {
        trigger->OnPointerEnter.AddListener(
            platform::UiEvent<>::Listener::Bind<&TooltipController::PointerEntered>(*this));
        trigger->OnPointerExit.AddListener(
            platform::UiEvent<>::Listener::Bind<&TooltipController::PointerLeft>(*this));
    }
    if (_settings.TagData) {
        // Registration only covers later changes, so the list is read once right away to pick up
        // tags that are already filtered.
        _settings.TagData->Register(Listener::Bind<&TooltipController::FilteredTagsListUpdated>(*this));
        FilteredTagsListUpdated();
    }
}

void TooltipController::OnDestroy() {
    if (_settings.TagData)
        _settings.TagData->Unregister(Listener::Bind<&TooltipController::FilteredTagsListUpdated>(*this));
}

void TooltipController::OnDisable() {
    _isMouseOver = false;
    MouseExit();
}

// Caches the answer so that updates need not scan the tags. One filtered tag is enough, null
// entries are skipped, and an empty list counts as unfiltered. TagData must be set whenever there
// are tags to test.
void TooltipController::FilteredTagsListUpdated() {
    _tooltipHasFilteredTag =
        std::any_of(_settings.Tags.begin(), _settings.Tags.end(),
                    [this](const TooltipTag* tag) { return tag && _settings.TagData->IsFiltered(*tag); });
}

void TooltipController::MouseEnter() {
    _mouseOverTime = Now();
}

void TooltipController::PointerEntered() {
    _isPointerOnTrigger = true;
    _isMouseOver = true;
    _mouseOverTime = Now();
}

void TooltipController::PointerLeft() {
    _isPointerOnTrigger = false;
    _isMouseOver = false;
    MouseExit();
}

// Restarts the delay in both flows but hides only a hover panel; a click panel stays up until its
// timer in Update runs out.
void TooltipController::MouseExit() {
    if (_settings.Flow == TooltipFlow::HOVER) {
        _tooltipShouldBeDisplayed = false;
        if (_settings.Panel) _settings.Panel->Hide();
    }
    _mouseOverTime = Now();
}

// The delay must be strictly exceeded: entered at 10.0 with a delay of 0.5, nothing happens at
// 10.5 itself. After that, position and content are refreshed on every call, and Update does the
// actual showing.
void TooltipController::MouseOver() {
    if (_settings.Flow != TooltipFlow::HOVER) return;
    if (Now() <= _mouseOverTime + _settings.TimeToDisplayTooltip) return;
    SetTooltipPosition();
    _tooltipShouldBeDisplayed = true;
    SendTooltipContentToContentHandler();
}

// Only a touch can count as being over the interface; with no touch reported the result is false.
bool TooltipController::PointerOverInterface() const {
    const auto* input = platform::IInput::Current();
    const auto touch = input ? input->FirstTouch() : std::nullopt;
    auto* screen = platform::UiRoot::Current();
    return touch && screen && screen->IsPointerOverUi(*touch);
}

void TooltipController::Update() {
    const auto* input = platform::IInput::Current();
    const bool held = input && input->PointerHeld();
    // Hovering counts only while the pointer is held, so each update without a press pushes the
    // start time forward.
    if (!held) {
        _isMouseOver = false;
        MouseExit();
    } else if (_isPointerOnTrigger && !_isMouseOver) {
        // A mouse rests on the element before its button goes down: the press starts the hover.
        _isMouseOver = true;
        _mouseOverTime = Now();
    }
    if (_isMouseOver && _settings.Trigger) MouseOver();
    if (!_settings.Trigger) PropHover();

    // Runs after the hover handling so that a delay which has just elapsed shows the panel in the
    // same update.
    if (_settings.Panel && _tooltipShouldBeDisplayed && !_tooltipHasFilteredTag && ContentValid()) {
        if (_settings.Flow == TooltipFlow::HOVER) {
            _settings.Panel->Show();
        } else if (Now() - _lastTimeFromMouseDown > _settings.TooltipShowTime) {
            _settings.Panel->Hide();
            // Clearing the flag stops the timeout from hiding the panel again on later updates.
            _tooltipShouldBeDisplayed = false;
        }
    }
}

// A prop hears the pointer through its tap target: the topmost one under the pointer.
void TooltipController::PropHover() {
    const auto* input = platform::IInput::Current();
    auto* target = input ? platform::SceneLayer::FrameTapTargetAt(input->PointerPosition()) : nullptr;
    const bool over = target && &target->Object() == &Object();
    const bool entered = over && !_isMouseOver;
    const bool left = !over && _isMouseOver;
    _isMouseOver = over;
    // Leaving is noticed only if the flag survived from the previous update; after a release,
    // Update has already done the exit work.
    if (left) {
        MouseExit();
        return;
    }
    if (!over || PointerOverInterface()) return;
    if (entered) MouseEnter();
    // The input pointer cannot be null here, because a target is only looked up when input exists.
    if (input->PointerPressed()) PointerPressed();
    if (_settings.PropsBlocked && _settings.PropsBlocked()) {
        if (_tooltipShouldBeDisplayed) MouseExit();
        return;
    }
    MouseOver();
}

void TooltipController::PointerPressed() {
    if (_settings.Flow != TooltipFlow::ON_CLICK || !_settings.Panel) return;
    // A filtered trigger shows nothing, pressed or hovered.
    if (_tooltipHasFilteredTag) return;
    // Each press restarts the timer: with a show time of 3, presses at 20 and 22 keep the panel up
    // until just after 25. A repeated press refreshes the content but leaves the position alone.
    _lastTimeFromMouseDown = Now();
    if (!_tooltipShouldBeDisplayed) SetTooltipPosition();
    _tooltipShouldBeDisplayed = true;
    SendTooltipContentToContentHandler();
    _settings.Panel->Show();
}

bool TooltipController::ContentValid() const {
    return _settings.Content && _settings.Content->IsValid();
}

void TooltipController::SetTooltipPosition() const {
    auto* panel = _settings.Panel ? _settings.Panel->Panel() : nullptr;
    if (!panel) return;
    // The parent fills the screen; y grows downwards, so the line at 95% of the height from
    // the bottom lies 5% of the height from the top.
    const auto screen = CameraCrop::Screen();
    // On a 1920 by 1080 screen this is about 54. A panel 400 wide is then centred at X 760, or, at
    // the top right with side bars of 30, placed at 1920 - 54 - 60 - 400 = 1406.
    const float top = (1 - PANEL_TOP_LINE) * screen.Height;
    auto& rect = panel->Rect;
    rect.Y = top;
    if (_settings.ShowOnTopRight)
        rect.X = screen.Width - top - 2 * CameraCrop::barSideScreenThickness - rect.Width;
    else
        rect.X = (screen.Width - rect.Width) / 2;
}

void TooltipController::SendTooltipContentToContentHandler() const {
    if (_settings.Panel && _settings.Content) _settings.Panel->HandleContent(*_settings.Content);
}

// The panel may be null, since every use checks it first. Swapping it neither shows nor hides
// anything.
void TooltipController::SetTooltipRect(TooltipContentHandler* panel) {
    _settings.Panel = panel;
}

} // namespace quelvar
