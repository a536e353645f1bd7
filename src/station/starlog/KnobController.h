#pragma once

#include "platform/lifetime/Weak.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quelvar {

namespace platform {
class Image;
class ScrollView;
class Toggle;
class Widget;
} // namespace platform

class DayInfoController;
class OnUIClickedSoundPlayer;
class GlowController;
class GoalsGlowController;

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

    // The panels in knob order; each toggle selects its panel. The dial, when given, is turned
    // with the knob.
    KnobController(std::vector<Panel> panels, DayInfoController& dayInfo, platform::ScrollView& slider,
                   platform::Image* dial = nullptr);

    // One glow per toggle, in panel order, held on while its panel shows; the goals toggle's own
    // glow goes out when that toggle is switched on.
    void SetGlows(std::vector<GlowController*> glows, GoalsGlowController* goalsGlow);

    // The knob's click; the night's reset cuts one still starting.
    void SetClickSound(OnUIClickedSoundPlayer* sound);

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
    void SetGlowEnabled(size_t index, bool enabled) const;

    std::vector<Panel> _starlogPanels;
    DayInfoController* _dayInfoController;
    platform::ScrollView* _slider;
    platform::Image* _dial;
    std::vector<platform::Weak<GlowController>> _glows;
    platform::Weak<GoalsGlowController> _goalsGlow;
    platform::Weak<OnUIClickedSoundPlayer> _soundEmitter;
    EStarlogPanelType _currentPanelType = EStarlogPanelType::REPORT;
    size_t _currentPanelIndex = 0;
    float _knobRotation = 0;
};

} // namespace quelvar
