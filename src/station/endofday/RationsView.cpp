/*
 * Drives the prop that shows what is rationed to one crew member and opens that member's window on
 * a tap. CustomAwake hooks up the taps, CustomStart subscribes to the night and rationing
 * callbacks, and CustomTeardown drops those subscriptions. Every trigger ends in
 * RefreshOnSceneDisplay, which rebuilds the display from the rationing data instead of tracking
 * single changes.
 */
#include "station/endofday/RationsView.h"

#include "platform/scene/SceneObject.h"
#include "station/windows/PropTap.h"
#include "station/windows/WindowView.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/items/IItem.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/rationing/RationingData.h"
#include "survival/rationing/RationingListenerList.h"

namespace quelvar {

namespace {

constexpr std::string_view SYSTEM_NAME = "RationsView";

using OnEndOfDayCallback = EndOfDayListenerList::OnEndOfDay;
using OnRationingChanged = RationingListenerList::OnRationingChanged;

} // namespace

void RationsView::CustomAwake() {
    ListenToPropTaps<&RationsView::OnPropTapped>(*this, Object());
}

void RationsView::CustomStart() {
    // Only the first prop gets this order; the others refresh through the rationing callback,
    // which the rationing listeners also run at night.
    if (_links.EndOfDay)
        _links.EndOfDay->RegisterOnEndOfDay(OnEndOfDayCallback::Bind<&RationsView::OnEndOfDay>(*this),
                                            EndOfDayListenerList::VISUALS_LAYER, ON_END_OF_DAY_PRIORITY,
                                            std::string(SYSTEM_NAME));
    if (_links.RationingListeners)
        _links.RationingListeners->Register(
            OnRationingChanged::Bind<&RationsView::RefreshOnSceneDisplay>(*this));
    // Draws the current state at once, without waiting for the first callback.
    RefreshOnSceneDisplay();
}

// The methods and the layer must match those used in CustomStart for the registrations to be
// found.
void RationsView::CustomTeardown() {
    if (_links.EndOfDay)
        _links.EndOfDay->UnregisterOnEndOfDay(OnEndOfDayCallback::Bind<&RationsView::OnEndOfDay>(*this),
                                              EndOfDayListenerList::VISUALS_LAYER);
    if (_links.RationingListeners)
        _links.RationingListeners->Unregister(
            OnRationingChanged::Bind<&RationsView::RefreshOnSceneDisplay>(*this));
}

void RationsView::OnPropTapped() {
    const auto* crew = _links.Crew;
    if (!crew || _links.CharacterIndex < 0 || _links.CharacterIndex >= crew->GetCharacterCount()) return;
    const auto* member = crew->CharactersInGame()[static_cast<size_t>(_links.CharacterIndex)];
    auto* window = _links.RationingView.Get();
    // The tap is dropped if the window is gone, if the touch check fails, or if a status keeps the
    // member from being rationed.
    if (!window || !IsFirstTouchOffInterface() || member->RuntimeData().HasStatusPreventingRationing())
        return;
    window->Show();
}

// Hides all sprites before showing any, so missing data or an empty crew slot leaves the prop
// bare. The separate passes also matter when two entries share a sprite: one rationed remedy is
// enough to show it.
void RationsView::RefreshOnSceneDisplay() {
    for (const auto& visual : _links.RationVisuals)
        if (auto* object = visual.OnShipSprite.Get()) object->SetActive(false);
    if (!_links.Rations) return;
    const auto* crew = _links.Crew;
    const Character* member =
        crew && _links.CharacterIndex >= 0 && _links.CharacterIndex < crew->GetCharacterCount()
            ? crew->CharactersInGame()[static_cast<size_t>(_links.CharacterIndex)]
            : nullptr;
    if (!member) return;
    for (const auto& visual : _links.RationVisuals)
        if (visual.Remedy && _links.Rations->IsItemRationedForCharacter(*member, visual.Remedy->ItemId()))
            if (auto* object = visual.OnShipSprite.Get()) object->SetActive(true);
}

bool RationsView::HasVisualForRemedy(std::string_view itemId) const {
    return GetOnShipSpriteForRemedy(itemId) != nullptr;
}

// The first entry with this id decides. If its sprite is gone the result is null, even if a later
// entry has the same id.
platform::SceneObject* RationsView::GetOnShipSpriteForRemedy(std::string_view itemId) const {
    for (const auto& visual : _links.RationVisuals)
        if (visual.Remedy && visual.Remedy->ItemId() == itemId) return visual.OnShipSprite.Get();
    return nullptr;
}

} // namespace quelvar
