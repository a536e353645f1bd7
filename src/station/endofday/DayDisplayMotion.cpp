/*
 * Animates the day display in code: each update reads animator states and active flags and turns
 * them into positions. The two controllers supply states and timing, driven by the parameter names
 * that DayDisplayView sets. Resting places are captured once and each position is worked out from
 * them, so offsets never add up from frame to frame.
 */
#include "station/endofday/DayDisplayMotion.h"

#include "platform/animation/Animator.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "station/endofday/DayDisplayView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quelvar {

using namespace platform;

namespace {

constexpr const char* CLOSED = "Closed";
constexpr const char* OPEN = "Open";
constexpr const char* STILL = "Still";

} // namespace

AnimatorController DayDisplayMotion::LeverAnimation() {
    AnimatorLayer layer;
    layer.States = {{CLOSED, SLIDE_SECONDS, std::nullopt, false, {}},
                    {OPEN, SLIDE_SECONDS, std::nullopt, false, {}}};
    layer.Transitions = {
        {CLOSED, OPEN, {{DayDisplayView::LEVER_OPEN, ConditionMode::If, 0}}, std::nullopt, 0},
        {OPEN, CLOSED, {{DayDisplayView::LEVER_OPEN, ConditionMode::IfNot, 0}}, std::nullopt, 0}};
    layer.DefaultState = CLOSED;
    return {{{DayDisplayView::LEVER_OPEN, AnimatorParameterKind::Bool, 0}}, {layer}};
}

// The spin state lasts as long as the wait in DayDisplayView before it changes the digits, so the
// roll and the change of number are timed alike.
AnimatorController DayDisplayMotion::DigitAnimation() {
    AnimatorLayer layer;
    layer.States = {{STILL, 1, std::nullopt, true, {}},
                    {SPIN_STATE, static_cast<float>(DayDisplayView::SPIN_SECONDS), std::nullopt, false, {}}};
    layer.Transitions = {
        {STILL, SPIN_STATE, {{DayDisplayView::SPIN_TRIGGER, ConditionMode::If, 0}}, std::nullopt, 0},
        {SPIN_STATE, STILL, {}, 1.0f, 0}};
    layer.DefaultState = STILL;
    return {{{DayDisplayView::SPIN_TRIGGER, AnimatorParameterKind::Trigger, 0}}, {layer}};
}

void DayDisplayMotion::CustomUpdate() {
    // The share of a full slide covered this frame: 0.03 seconds gives 0.1, so a slide takes about
    // ten such frames.
    const float step = static_cast<float>(Engine::Current().Clock().DeltaTime()) / SLIDE_SECONDS;
    MoveLever(step);
    RollDigits();
    PinPapers(step);
}

void DayDisplayMotion::MoveLever(float step) {
    auto* panel = _links.LeverPanel.Get();
    const auto* lever = _links.Lever.Get();
    if (!panel || !lever) return;
    // Captured before the first offset is applied, so the panel must stand in its closed place on
    // the first update.
    if (!_lever.Rest) _lever.Rest = panel->Transform().LocalPosition;
    const float target = lever->GetBool(DayDisplayView::LEVER_OPEN) ? 1.0f : 0.0f;
    // The clamp stops an overshoot: from 0.95 with a step of 0.1 the panel lands on 1. A lever
    // reversed halfway turns back from where it is.
    _lever.Shown =
        _lever.Shown < target ? std::min(target, _lever.Shown + step) : std::max(target, _lever.Shown - step);
    auto at = *_lever.Rest;
    at.Y -= LEVER_TRAVEL * _lever.Shown;
    panel->Transform().LocalPosition = at;
}

// A digit rolls down and back twice while its spin plays.
void DayDisplayMotion::RollDigits() {
    for (size_t i = 0; i < DIGITS; ++i) {
        auto* digit = _links.Digits[i].Get();
        const auto* animator = _links.DigitAnimators[i].Get();
        if (!digit || !animator) continue;
        if (!_digitRest[i]) _digitRest[i] = digit->Rect.Y;
        float offset = 0;
        if (animator->CurrentStateName() == SPIN_STATE) {
            const float played = std::clamp(animator->NormalizedTime(), 0.0f, 1.0f);
            // The sine's absolute value gives the two rolls: the offset is 14 at a quarter, 0 at
            // half, 14 at three quarters and 0 at the end.
            offset = ROLL * std::abs(std::sin(played * 2 * std::numbers::pi_v<float>));
        }
        digit->Rect.Y = *_digitRest[i] + offset;
    }
}

// A paper pinned again starts below its place and slides up into it.
void DayDisplayMotion::PinPapers(float step) {
    // New entries count as inactive before, so a paper already active on the first update slides
    // in too.
    _papers.resize(_links.Papers.size());
    for (size_t i = 0; i < _papers.size(); ++i) {
        auto* paper = _links.Papers[i].Get();
        if (!paper) continue;
        auto& pinned = _papers[i];
        if (!pinned.Rest) pinned.Rest = paper->Transform().LocalPosition;
        const bool active = paper->ActiveSelf();
        // Only the change from inactive to active restarts the slide; a paper that stays active
        // keeps its progress and settles at 1.
        if (active && !pinned.WasActive) pinned.Shown = 0;
        pinned.WasActive = active;
        if (!active) continue;
        pinned.Shown = std::min(1.0f, pinned.Shown + step);
        auto at = *pinned.Rest;
        at.Y += PIN_DROP * (1 - pinned.Shown);
        paper->Transform().LocalPosition = at;
    }
}

} // namespace quelvar
