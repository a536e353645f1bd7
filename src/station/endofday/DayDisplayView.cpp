/*
 * Keeps the day prop in step with the survival data. On awake it registers for the end-of-day step
 * and hands itself to the day manager as its clock; on start it draws the current day and the
 * papers. SpinClocks delays the new number until the spin is over, while OnEndOfDay shows it at
 * once and puts the lever and spin state back.
 */
#include "station/endofday/DayDisplayView.h"

#include "platform/animation/Animator.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "survival/crafting/CraftingData.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/pipeline/EndOfDayListenerList.h"

namespace quelvar {

namespace {

using OnEndOfDayCallback = EndOfDayListenerList::OnEndOfDay;
constexpr std::string_view SYSTEM_NAME = "DayDisplayView";

} // namespace

void DayDisplayView::UpdateClock(int32_t day) {
    const auto show = [this](size_t digit, const std::string& image) {
        if (auto* label = _clock.Digits.at(digit).Get()) label->Text = image;
    };
    // Day 347 gives images 3, 4 and 7. Hundreds are not reduced to one digit, so day 1000 asks for
    // index 10 and falls back to the null digit unless the first list has eleven images.
    const auto hundreds = static_cast<size_t>(day / 100);
    if (day < 0 || hundreds >= _clock.DigitImages[0].size() || _clock.DigitImages[1].size() < 10 ||
        _clock.DigitImages[2].size() < 10) {
        for (size_t digit = 0; digit < 3; ++digit)
            show(digit, _clock.NullDigit);
        return;
    }
    show(0, _clock.DigitImages[0][hundreds]);
    show(1, _clock.DigitImages[1][static_cast<size_t>((day / 10) % 10)]);
    show(2, _clock.DigitImages[2][static_cast<size_t>(day % 10)]);
}

void DayDisplayView::UpdateClock() {
    if (const auto* data = Data()) UpdateClock(data->CurrentDay);
}

void DayDisplayView::UpdateClockBack() {
    // On day 0 this asks for -1, which shows the null digits.
    if (const auto* data = Data()) UpdateClock(data->CurrentDay - 1);
}

void DayDisplayView::SpinClocks() {
    for (const auto& digit : _clock.DigitsAnimations)
        if (auto* animator = digit.Get()) animator->SetTrigger(SPIN_TRIGGER);
    // The digits keep their old images during the spin; the routine replaces them afterwards.
    StartRoutine(UpdateClockAfterSpin());
}

platform::Routine DayDisplayView::UpdateClockAfterSpin() {
    _spinning = true;
    co_await platform::WaitForSeconds(SPIN_SECONDS);
    _spinning = false;
    // The day is read after the wait, so the clock shows the day current at that moment.
    UpdateClock();
}

void DayDisplayView::OnEndOfDay() {
    UpdateClock();
    SetLeverOpen(false);
    // A trigger still pending would otherwise start a spin after the digits have already changed.
    for (const auto& digit : _clock.DigitsAnimations)
        if (auto* animator = digit.Get()) animator->ResetTrigger(SPIN_TRIGGER);
    _spinning = false;
    UpdateSystemPapers();
}

void DayDisplayView::SetLeverPanelAnimator(platform::Animator* lever) {
    _leverPanelAnimator = lever;
}

void DayDisplayView::SetLeverOpen(bool open) {
    if (auto* lever = _leverPanelAnimator.Get()) lever->SetBool(LEVER_OPEN, open);
}

void DayDisplayView::UpdateSystemPapers() {
    const auto show = [](const platform::Weak<platform::SceneObject>& paper, bool shown) {
        if (auto* object = paper.Get()) object->SetActive(shown);
    };
    const auto* bay = _papers.Expedition;
    const auto* workshop = _papers.Workshop;
    // Without its data source a paper is hidden rather than left as it was.
    show(_papers.ExpeditionPaper, bay && (bay->RuntimeData().IsPlanned || bay->RuntimeData().IsOngoing));
    show(_papers.CraftingPaper,
         workshop && (workshop->RuntimeData().IsPlanned || workshop->RuntimeData().IsOngoing));
}

ELampState DayDisplayView::ComputeLampState() const {
    const auto* data = Data();
    // The whole chain of conditions selects RED, so missing data counts as an unanswered event.
    return !data || !data->DailyEventResolved || IsRunEnding() ? ELampState::RED
                                                               : ELampState::YELLOW_BLINKING;
}

void DayDisplayView::CustomAwake() {
    ConsoleDisplayView::CustomAwake();
    if (_endOfDayListenerList)
        _endOfDayListenerList->RegisterOnEndOfDay(
            OnEndOfDayCallback::Bind<&DayDisplayView::OnEndOfDay>(*this), EndOfDayListenerList::VISUALS_LAYER,
            ON_END_OF_DAY_PRIORITY, std::string(SYSTEM_NAME));
    if (auto* dayCycle = EndOfDayManager::Instance()) dayCycle->SetDayDisplayView(*this, LifetimeToken());
}

void DayDisplayView::CustomStart() {
    UpdateClock();
    UpdateSystemPapers();
}

void DayDisplayView::CustomTeardown() {
    ConsoleDisplayView::CustomTeardown();
    // The binding and the layer must match those given in CustomAwake for the entry to be found.
    if (_endOfDayListenerList)
        _endOfDayListenerList->UnregisterOnEndOfDay(
            OnEndOfDayCallback::Bind<&DayDisplayView::OnEndOfDay>(*this),
            EndOfDayListenerList::VISUALS_LAYER);
}

} // namespace quelvar
