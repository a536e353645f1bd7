#include "station/starlog/KnobController.h"

#include "platform/errors/EngineException.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "station/starlog/DayInfoController.h"

#include <algorithm>

namespace quelvar {

KnobController::KnobController(std::vector<Panel> panels, DayInfoController& dayInfo,
                               platform::ScrollView& slider)
    : _starlogPanels(std::move(panels)), _dayInfoController(&dayInfo), _slider(&slider) {
    for (size_t index = 0; index < _starlogPanels.size(); ++index) {
        _starlogPanels[index].Widget->Visible = false;
        _starlogPanels[index].Toggle->OnValueChanged.AddListener(
            [this, index](bool on) { OnToggleValueChangedAction(index, on); });
    }
    SwitchToPanel(EStarlogPanelType::REPORT);
}

void KnobController::SwitchToPanel(EStarlogPanelType type) {
    DisablePanelOfType(_currentPanelType);
    _currentPanelType = type;
    _currentPanelIndex = EnablePanelOfType(type);
    UpdateKnobRotation();
}

void KnobController::SwitchToNextPanel() {
    auto& current = _starlogPanels.at(_currentPanelIndex);
    current.Widget->Visible = false;
    current.Toggle->SetIsOnWithoutNotify(false);
    _currentPanelIndex = (_currentPanelIndex + 1) % _starlogPanels.size();
    auto& next = _starlogPanels[_currentPanelIndex];
    next.Widget->Visible = true;
    // The toggle's action selects the panel, as a tap on it would.
    next.Toggle->SetIsOn(true);
    _currentPanelType = next.Type;
    UpdateKnobRotation();
}

void KnobController::OnStarlogButtonPressed(EStarlogPanelType type) {
    _dayInfoController->SetButtonsInteractable(type == EStarlogPanelType::REPORT);
    SwitchToPanel(type);
}

void KnobController::ResetStarlogPanelToReport() {
    SwitchToPanel(EStarlogPanelType::REPORT);
    for (size_t index = 0; index < _starlogPanels.size(); ++index)
        _starlogPanels[index].Toggle->SetIsOnWithoutNotify(index == 0);
}

void KnobController::DisablePanelOfType(EStarlogPanelType type) {
    const auto found = std::ranges::find(_starlogPanels, type, &Panel::Type);
    if (found == _starlogPanels.end()) return;
    found->Widget->Visible = false;
}

size_t KnobController::EnablePanelOfType(EStarlogPanelType type) {
    const auto found = std::ranges::find(_starlogPanels, type, &Panel::Type);
    if (found == _starlogPanels.end())
        throw platform::EngineException("You're trying to enable panel that is not existing! " +
                                        std::to_string(static_cast<int32_t>(type)));
    found->Widget->Visible = true;
    return static_cast<size_t>(found - _starlogPanels.begin());
}

void KnobController::UpdateKnobRotation() {
    _knobRotation = -TURN_ANGLE * static_cast<float>(_currentPanelIndex);
}

void KnobController::OnToggleValueChangedAction(size_t index, bool on) {
    if (!on) return;
    OnStarlogButtonPressed(_starlogPanels.at(index).Type);
    _slider->SetVerticalPosition(1);
}

} // namespace quelvar
