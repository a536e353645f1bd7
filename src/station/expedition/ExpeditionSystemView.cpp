#include "station/expedition/ExpeditionSystemView.h"

#include "platform/scene/SceneObject.h"
#include "survival/expeditions/ExpeditionData.h"

namespace quelvar {

int ExpeditionSystemView::SystemLevel() const {
    return _parts.Expedition ? _parts.Expedition->SystemLevel() : 1;
}

int ExpeditionSystemView::MaxSystemLevel() const {
    return _parts.Expedition ? _parts.Expedition->MaxLevel() : 1;
}

ELampState ExpeditionSystemView::GetLampState() const {
    if (!_parts.Expedition) return ELampState::NONE;
    const auto& data = _parts.Expedition->RuntimeData();
    if (!data.IsActive || !data.CurrentPlanetDeck || (_parts.IsRunEnding && _parts.IsRunEnding()))
        return ELampState::RED;
    if (data.IsPlanned || data.IsOngoing) return ELampState::GREEN;
    return data.IsFocusedByDesign ? ELampState::YELLOW_BLINKING : ELampState::YELLOW;
}

bool ExpeditionSystemView::IsWorkingOnPlanet() const {
    if (!_parts.Expedition) return false;
    const auto& data = _parts.Expedition->RuntimeData();
    return data.CurrentPlanetDeck && (data.IsPlanned || data.IsOngoing);
}

void ExpeditionSystemView::CustomSystemRefresh() {
    const bool working = IsWorkingOnPlanet();
    if (auto* lander = _parts.Level1OnPlanetAnimation.Get()) lander->SetActive(working);
    PlayWorkingOrIdle(_parts.Animators, working);
}

} // namespace quelvar
