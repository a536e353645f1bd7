/*
 * Turns the workshop's runtime data into the prop's lamp, day indicators and working or idle
 * animation. CustomSystemRefresh switches the indicators off and lights them again from the
 * current data, so no earlier call matters. Without a Workshop the levels read 1, the lamp is NONE
 * and the indicators stay off.
 */
#include "station/workshop/CraftingSystemView.h"

#include "platform/scene/SceneObject.h"
#include "survival/crafting/CraftingData.h"
#include "survival/crafting/CraftingManager.h"

namespace quelvar {

int CraftingSystemView::SystemLevel() const {
    return _parts.Workshop ? _parts.Workshop->SystemLevel() : 1;
}

int CraftingSystemView::MaxSystemLevel() const {
    return _parts.Workshop ? _parts.Workshop->MaxLevel() : 1;
}

ELampState CraftingSystemView::GetLampState() const {
    if (!_parts.Workshop) return ELampState::NONE;
    const auto& data = _parts.Workshop->RuntimeData();
    // Red is tested first, so an inactive workshop or an ending run outranks a planned or ongoing
    // job.
    if (!data.IsActive || (_parts.IsRunEnding && _parts.IsRunEnding())) return ELampState::RED;
    if (data.IsPlanned || data.IsOngoing) return ELampState::GREEN;
    return data.IsFocusedByDesign ? ELampState::YELLOW_BLINKING : ELampState::YELLOW;
}

void CraftingSystemView::CustomSystemRefresh() {
    for (const auto& indicator : _parts.DaysIndicators)
        if (auto* object = indicator.Get()) object->SetActive(false);
    if (auto* four = _parts.FourDaysIndicator.Get()) four->SetActive(false);
    if (!_parts.Workshop) return;
    const auto& data = _parts.Workshop->RuntimeData();
    const bool working = data.IsPlanned || data.IsOngoing;
    if (working) {
        const int days = data.IsOngoing ? data.CraftingTotalTime
                                        : CraftingManager::GetTotalCraftingTimeForPlannedCrafting();
        const int remaining = days - data.CraftingCurrentTime;
        // Four days left have an indicator of their own. Otherwise one lights per day: a total of
        // 3 with 1 done lights two, and a surplus of days stops at the last indicator.
        if (remaining == 4) {
            if (auto* four = _parts.FourDaysIndicator.Get()) four->SetActive(true);
        } else {
            for (int i = 0; i < remaining && i < static_cast<int>(_parts.DaysIndicators.size()); ++i)
                if (auto* object = _parts.DaysIndicators[static_cast<size_t>(i)].Get())
                    object->SetActive(true);
        }
    }
    PlayWorkingOrIdle(_parts.Animators, working);
}

} // namespace quelvar
