/*
 * Switches tap-here hints on and off to lead the player through the first day. CustomAwake
 * subscribes UpdateIndicators to the lamps, gives the hints their icon and hides them; each lamp
 * update then picks the hint from the day data. On day 2 the hints are hidden and the subscription
 * ends.
 */
#include "station/cursor/CursorTapHereIndicator.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "station/cursor/CaptainCursorIcon.h"
#include "station/lamps/ComputerLampsListenerList.h"
#include "survival/daycycle/SurvivalData.h"

namespace quelvar {

namespace {

constexpr int HINT_DAY = 1;
constexpr int LEAVING_DAY = 2;

} // namespace

using Callback = ComputerLampsListenerList::OnLampsUpdate;

void CursorTapHereIndicator::CustomAwake() {
    if (_links.Lamps)
        _links.Lamps->RegisterOnLampsUpdate(Callback::Bind<&CursorTapHereIndicator::UpdateIndicators>(*this));
    RefreshCaptainCursor();
    HideAll();
}

// Binding the same method and object again identifies the registration made in CustomAwake.
void CursorTapHereIndicator::CustomTeardown() {
    if (_links.Lamps)
        _links.Lamps->UnregisterOnLampsUpdate(
            Callback::Bind<&CursorTapHereIndicator::UpdateIndicators>(*this));
}

void CursorTapHereIndicator::UpdateIndicators() {
    const auto* data = _links.Data;
    if (!data) return;
    if (data->CurrentDay == HINT_DAY) {
        if (auto* animator = _links.IndicatorAnimator.Get()) animator->SetTrigger(SWITCH_STATE_TRIGGER);
        // The order of the tests sets the priority: a run that is ending hides everything, then a
        // resolved event points to the end of the day, then an unopened starlog comes before the
        // event hint.
        if (_links.IsRunEnding && _links.IsRunEnding()) {
            HideAll();
        } else if (data->DailyEventResolved) {
            StartIndicator(ENDOFDAY_INDICATOR_INDEX);
            CloseIndicator(EVENT_INDICATOR_INDEX);
        } else if (!data->StarlogOpenedOnFirstDay()) {
            StartIndicator(STARLOG_INDICATOR_INDEX);
        } else {
            StartIndicator(EVENT_INDICATOR_INDEX);
            CloseIndicator(STARLOG_INDICATOR_INDEX);
        }
    } else if (data->CurrentDay == LEAVING_DAY) {
        HideAll();
        if (_links.Lamps)
            _links.Lamps->UnregisterOnLampsUpdate(
                Callback::Bind<&CursorTapHereIndicator::UpdateIndicators>(*this));
    }
}

void CursorTapHereIndicator::StartIndicator(int index) {
    auto* hint = Hint(index);
    // This tests the whole hierarchy while CloseIndicator tests the hint's own flag, so a hint
    // that is on under an inactive parent can still be switched off and does not reappear with the
    // parent.
    if (hint && !hint->Object().ActiveInHierarchy()) hint->Object().SetActive(true);
}

void CursorTapHereIndicator::CloseIndicator(int index) {
    auto* hint = Hint(index);
    if (hint && hint->Object().ActiveSelf()) hint->Object().SetActive(false);
}

void CursorTapHereIndicator::CheckIfEventWasResolved() {
    const auto* data = _links.Data;
    if (data && data->CurrentDay == HINT_DAY && !data->DailyEventResolved)
        StartIndicator(EVENT_INDICATOR_INDEX);
}

void CursorTapHereIndicator::RefreshCaptainCursor() {
    // Looked up once for the whole list, so a randomly drawn captain is the same on every hint.
    // Without an icon the hints keep their pictures.
    const auto icon = PreviousCaptainCursorIcon(_links.AllCharacters, _links.PreviousCaptain);
    if (!icon) return;
    for (const auto& image : _links.SystemsIndicatorImages)
        if (auto* hint = image.Get()) hint->Picture = icon;
}

void CursorTapHereIndicator::HideAll() {
    for (int index = 0; index < static_cast<int>(_links.SystemsIndicatorImages.size()); ++index)
        CloseIndicator(index);
}

// An index outside the list or a hint that no longer exists gives null, which callers skip, so a
// list shorter than the index constants is allowed.
platform::SpriteRenderer* CursorTapHereIndicator::Hint(int index) const {
    if (index < 0 || index >= static_cast<int>(_links.SystemsIndicatorImages.size())) return nullptr;
    return _links.SystemsIndicatorImages[static_cast<size_t>(index)].Get();
}

} // namespace quelvar
