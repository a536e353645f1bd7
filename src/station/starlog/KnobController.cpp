/*
 * Keeps the shown panel, its glow and the dial's angle in step. A toggle switched on runs
 * OnToggleValueChangedAction, then OnStarlogButtonPressed, which sets the day buttons, and then
 * SwitchToPanel, which hides the old panel and shows the new one. A knob press moves to the next
 * panel and switches on its toggle, joining the same path. Glows and the click sound are held
 * weakly and checked before use.
 */
#include "station/starlog/KnobController.h"

#include "core/sound/OnUIClickedSoundPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/errors/EngineException.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "station/starlog/DayInfoController.h"
#include "station/starlog/GoalsGlowController.h"
#include "station/windows/GlowController.h"

#include <algorithm>

namespace quelvar {

// Needs a report panel in the list, since the closing switch throws without one. The listeners
// capture this object and a panel's index, so the controller must stay at its address and the
// panels in their order.
KnobController::KnobController(std::vector<Panel> panels, DayInfoController& dayInfo,
                               platform::ScrollView& slider, platform::Image* dial)
    : _starlogPanels(std::move(panels)), _dayInfoController(&dayInfo), _slider(&slider), _dial(dial) {
    for (size_t index = 0; index < _starlogPanels.size(); ++index) {
        _starlogPanels[index].Widget->Visible = false;
        _starlogPanels[index].Toggle->OnValueChanged.AddListener(
            [this, index](bool on) { OnToggleValueChangedAction(index, on); });
    }
    SwitchToPanel(EStarlogPanelType::REPORT);
}

void KnobController::SetGlows(std::vector<GlowController*> glows, GoalsGlowController* goalsGlow) {
    _glows.assign(glows.begin(), glows.end());
    _goalsGlow = goalsGlow;
    // The constructor chose a panel before there were glows, so the current state is applied here.
    for (size_t index = 0; index < _glows.size(); ++index)
        SetGlowEnabled(index, index == _currentPanelIndex);
}

void KnobController::SetClickSound(OnUIClickedSoundPlayer* sound) {
    _soundEmitter = sound;
}

void KnobController::SetGlowEnabled(size_t index, bool enabled) const {
    // Covers both a list not yet set and one shorter than the panels.
    if (index >= _glows.size()) return;
    if (auto* glow = _glows[index].Get()) glow->SetEnabled(enabled);
}

void KnobController::SwitchToPanel(EStarlogPanelType type) {
    // Must run before the type is overwritten, as it hides the panel by the old type. Choosing the
    // current panel again hides it and shows it once more.
    DisablePanelOfType(_currentPanelType);
    _currentPanelType = type;
    _currentPanelIndex = EnablePanelOfType(type);
    UpdateKnobRotation();
}

void KnobController::SwitchToNextPanel() {
    auto& current = _starlogPanels.at(_currentPanelIndex);
    current.Widget->Visible = false;
    current.Toggle->SetIsOnWithoutNotify(false);
    SetGlowEnabled(_currentPanelIndex, false);
    // Wraps round: with four panels, index 3 is followed by 0.
    _currentPanelIndex = (_currentPanelIndex + 1) % _starlogPanels.size();
    auto& next = _starlogPanels[_currentPanelIndex];
    next.Widget->Visible = true;
    SetGlowEnabled(_currentPanelIndex, true);
    // The toggle's action selects the panel, as a tap on it would.
    next.Toggle->SetIsOn(true);
    // Set here too, so that type and dial do not depend on the toggle's action having run.
    _currentPanelType = next.Type;
    UpdateKnobRotation();
}

void KnobController::OnStarlogButtonPressed(EStarlogPanelType type) {
    // Passing true does not force both buttons on; the day limits still apply.
    _dayInfoController->SetButtonsInteractable(type == EStarlogPanelType::REPORT);
    SwitchToPanel(type);
}

void KnobController::ResetStarlogPanelToReport() {
    SwitchToPanel(EStarlogPanelType::REPORT);
    // Treats the first panel's toggle as the report's, so the report panel has to come first in
    // knob order.
    for (size_t index = 0; index < _starlogPanels.size(); ++index)
        _starlogPanels[index].Toggle->SetIsOnWithoutNotify(index == 0);
    if (auto* sound = _soundEmitter.Get();
        sound && sound->PlayEvent().GetPlaybackState() == platform::PlaybackState::Starting)
        sound->PlayEvent().Stop(platform::StopMode::Immediate);
}

void KnobController::DisablePanelOfType(EStarlogPanelType type) {
    const auto found = std::ranges::find(_starlogPanels, type, &Panel::Type);
    if (found == _starlogPanels.end()) return;
    found->Widget->Visible = false;
    SetGlowEnabled(static_cast<size_t>(found - _starlogPanels.begin()), false);
}

size_t KnobController::EnablePanelOfType(EStarlogPanelType type) {
    const auto found = std::ranges::find(_starlogPanels, type, &Panel::Type);
    if (found == _starlogPanels.end())
        throw platform::EngineException("You're trying to enable panel that is not existing! " +
                                        std::to_string(static_cast<int32_t>(type)));
    found->Widget->Visible = true;
    const auto index = static_cast<size_t>(found - _starlogPanels.begin());
    SetGlowEnabled(index, true);
    return index;
}

void KnobController::UpdateKnobRotation() {
    // The angle follows from the index alone: the third panel gives -180, and wrapping to the
    // first returns to 0 rather than turning on to -360.
    _knobRotation = -TURN_ANGLE * static_cast<float>(_currentPanelIndex);
    if (_dial) _dial->SetRotation(_knobRotation);
}

void KnobController::OnToggleValueChangedAction(size_t index, bool on) {
    // The toggle being left also reports a change; only the one switched on may select a panel.
    if (!on) return;
    if (auto* goalsGlow = _goalsGlow.Get();
        goalsGlow && _starlogPanels.at(index).Type == EStarlogPanelType::GOALS)
        goalsGlow->Hide();
    OnStarlogButtonPressed(_starlogPanels.at(index).Type);
    _slider->SetVerticalPosition(1);
}

} // namespace quelvar
