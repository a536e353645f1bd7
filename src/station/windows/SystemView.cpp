/*
 * Shows a ship system's level objects and lamps according to what its subclass reports. Waking
 * subscribes to the lists and then draws once; later the night pipeline runs Refresh for the level
 * objects, while the lamps list runs the lights and the subclass's own refresh. Teardown removes
 * the same subscriptions.
 */
#include "station/windows/SystemView.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "station/lamps/ComputerLampsListenerList.h"
#include "station/windows/WindowView.h"
#include "survival/pipeline/EndOfDayListenerList.h"

namespace quelvar {

namespace {

using LampCallback = ComputerLampsListenerList::OnLampsUpdate;
using NightCallback = EndOfDayListenerList::OnEndOfDay;

} // namespace

void SystemView::CustomAwake() {
    DisplayView::CustomAwake();
    if (auto* pipeline = _links.Pipeline)
        pipeline->RegisterOnEndOfDay(NightCallback::Bind<&SystemView::RefreshVisiblity>(*this),
                                     EndOfDayListenerList::VISUALS_LAYER, VISUALS_ORDER, Object().Name(),
                                     true);
    if (auto* lamps = _links.LampsList) {
        lamps->RegisterOnLampsUpdate(LampCallback::Bind<&SystemView::UpdateSystemLights>(*this));
        // A lamps notification doesn't recompute the level objects. CustomSystemRefresh is also
        // called by Refresh, so an override must bear repeated calls.
        lamps->RegisterOnLampsUpdate(LampCallback::Bind<&SystemView::RunCustomSystemRefresh>(*this));
    }
    Refresh();
    UpdateSystemLights();
}

void SystemView::CustomTeardown() {
    // Mirrors CustomAwake: a subscription added there needs its removal here, with the same
    // binding and layer.
    if (auto* pipeline = _links.Pipeline)
        pipeline->UnregisterOnEndOfDay(NightCallback::Bind<&SystemView::RefreshVisiblity>(*this),
                                       EndOfDayListenerList::VISUALS_LAYER);
    if (auto* lamps = _links.LampsList) {
        lamps->UnregisterOnLampsUpdate(LampCallback::Bind<&SystemView::UpdateSystemLights>(*this));
        lamps->UnregisterOnLampsUpdate(LampCallback::Bind<&SystemView::RunCustomSystemRefresh>(*this));
    }
}

void SystemView::PlayWorkingOrIdle(const std::vector<platform::Weak<platform::Animator>>& animators,
                                   bool working) {
    for (const auto& weak : animators)
        if (auto* animator = weak.Get()) animator->Play(working ? WORKING_ANIMATION : IDLE_ANIMATION);
}

void SystemView::Refresh() {
    const bool visible = Visible();
    const int level = SystemLevel();
    // Runs to the system's maximum level. At level 2 of 3, indexes 0 and 1 go on and 2 goes off;
    // with DisableOtherLevelsObjects only index 1 is on. Level 0 shows none.
    for (int index = 0; index < MaxSystemLevel(); ++index) {
        if (!visible) {
            SetLevelActive(index, false);
        } else if (_links.DisableOtherLevelsObjects) {
            SetLevelActive(index, index == level - 1);
        } else {
            SetLevelActive(index, index <= level - 1);
        }
    }
    // Runs after the level objects are set, and also when the system is hidden, so an override
    // can't assume that anything is visible.
    CustomSystemRefresh();
}

void SystemView::UpdateSystemLights() {
    _links.SystemLamps.SetLampBasedOnState(GetLampState());
}

void SystemView::SetLevelActive(int index, bool active) const {
    // MaxSystemLevel comes from the subclass and may exceed the linked Levels; an index past the
    // end is ignored.
    if (index < 0 || index >= static_cast<int>(_links.Levels.size())) return;
    if (auto* object = _links.Levels[static_cast<size_t>(index)].Get()) object->SetActive(active);
}

} // namespace quelvar
