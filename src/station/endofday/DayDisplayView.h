#pragma once

#include "platform/loop/Routine.h"
#include "station/windows/ConsoleDisplayView.h"
#include "survival/daycycle/EndOfDayManager.h"

#include <array>
#include <string>
#include <vector>

namespace quelvar {

namespace platform {
class Animator;
class Label;
class SceneObject;
} // namespace platform

class CraftingData;
class EndOfDayListenerList;
class ExpeditionData;

// The day display prop: a three-digit day clock and a lamp; tapping it opens the end-of-day
// window. The day transition turns its clock back while the curtain is up and spins it after.
class DayDisplayView : public ConsoleDisplayView, public IDayClock {
public:
    static constexpr int32_t ON_END_OF_DAY_PRIORITY = 1;
    static constexpr double SPIN_SECONDS = 0.5;
    static constexpr const char* SPIN_TRIGGER = "Spin";
    static constexpr const char* LEVER_OPEN = "Open";

    struct Clock {
        // Hundreds, tens and units.
        std::array<platform::Weak<platform::Label>, 3> Digits;
        // The image of each digit value, per digit; a day whose hundreds have none shows the
        // null digit on all three.
        std::array<std::vector<std::string>, 3> DigitImages;
        std::string NullDigit;
        // One animator per digit, its trigger SPIN_TRIGGER set while the clock spins.
        std::array<platform::Weak<platform::Animator>, 3> DigitsAnimations;
    };

    // The papers on the prop: each shows while its system has a job planned or under way.
    struct SystemPapers {
        platform::Weak<platform::SceneObject> ExpeditionPaper;
        platform::Weak<platform::SceneObject> CraftingPaper;
        const ExpeditionData* Expedition = nullptr;
        const CraftingData* Workshop = nullptr;
    };

    DayDisplayView(ConsoleLinks links, EndOfDayListenerList* endOfDay, Clock clock)
        : ConsoleDisplayView(std::move(links)), _endOfDayListenerList(endOfDay), _clock(std::move(clock)) {}

    void SetSystemPapers(SystemPapers papers) { _papers = std::move(papers); }
    // The lever panel's animator: "Open" while the day's choice stands accepted.
    void SetLeverPanelAnimator(platform::Animator* lever);
    void SetLeverOpen(bool open);
    void UpdateSystemPapers();

    void UpdateClock(int32_t day);
    void UpdateClock();
    void UpdateClockBack() override;
    void SpinClocks() override;
    bool Spinning() const { return _spinning; }
    // Night step: the clock shows the new day.
    void OnEndOfDay();

protected:
    // RED until the day's event is answered and while the run ends, else YELLOW_BLINKING.
    ELampState ComputeLampState() const override;
    void CustomAwake() override;
    void CustomStart() override;
    void CustomTeardown() override;

private:
    platform::Routine UpdateClockAfterSpin();

    EndOfDayListenerList* _endOfDayListenerList;
    Clock _clock;
    SystemPapers _papers;
    platform::Weak<platform::Animator> _leverPanelAnimator;
    bool _spinning = false;
};

} // namespace quelvar
