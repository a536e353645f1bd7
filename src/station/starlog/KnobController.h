#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quelvar {

namespace platform {
class ScrollView;
class Toggle;
class Widget;
} // namespace platform

class DayInfoController;

enum class EStarlogPanelType : int32_t { REPORT = 0, GOALS = 1, CREW = 2, STATS = 3 };

// The journal's knob: one panel shows at a time, chosen by turning the knob or by the panel's
// toggle. The day buttons work only on the report panel.
class KnobController {
public:
    static constexpr float TURN_ANGLE = 90;
    static constexpr int32_t RESET_LISTENER_LIST_PRIORITY = 35;

    struct Panel {
        EStarlogPanelType Type;
        platform::Widget* Widget;
        platform::Toggle* Toggle;
    };

    // The panels in knob order; each toggle selects its panel.
    KnobController(std::vector<Panel> panels, DayInfoController& dayInfo, platform::ScrollView& slider);

    void SwitchToPanel(EStarlogPanelType type);
    void SwitchToNextPanel();
    void OnStarlogKnobPressed() { SwitchToNextPanel(); }
    void OnStarlogButtonPressed(EStarlogPanelType type);
    // Night step: back to the report panel, its toggle on, the others off, without their actions.
    void ResetStarlogPanelToReport();

    EStarlogPanelType CurrentPanelType() const { return _currentPanelType; }
    // The knob's turn in degrees (clockwise negative).
    float KnobRotation() const { return _knobRotation; }

private:
    void DisablePanelOfType(EStarlogPanelType type);
    // Throws naming the type when no panel has it.
    size_t EnablePanelOfType(EStarlogPanelType type);
    void UpdateKnobRotation();
    void OnToggleValueChangedAction(size_t index, bool on);

    std::vector<Panel> _starlogPanels;
    DayInfoController* _dayInfoController;
    platform::ScrollView* _slider;
    EStarlogPanelType _currentPanelType = EStarlogPanelType::REPORT;
    size_t _currentPanelIndex = 0;
    float _knobRotation = 0;
};

} // namespace quelvar
