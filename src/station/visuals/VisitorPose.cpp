/*
 * Recomputes the figure's position on each update from a stored rest position and the animator's
 * current state, so offsets never add up from frame to frame.
 */
#include "station/visuals/VisitorPose.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quelvar {

void VisitorPose::CustomUpdate() {
    auto* figure = _figure.Get();
    const auto* animator = _animator.Get();
    if (!figure || !animator) return;
    // Taken once, before the first move; reading it again later would take a swayed position for
    // rest.
    if (!_rest) _rest = figure->Transform().LocalPosition;
    auto at = *_rest;
    const auto& state = animator->CurrentStateName();
    for (const auto& fidget : _fidgets) {
        if (fidget.State != state) continue;
        // Two swings, easing in and out of rest over the clip.
        const float played = std::clamp(animator->NormalizedTime(), 0.0f, 1.0f);
        // At 0.625 of the clip swing is 1 and envelope about 0.92, so a Sway of 10 moves X by
        // about 9.2.
        const float swing = std::sin(played * 4 * std::numbers::pi_v<float>);
        const float envelope = std::sin(played * std::numbers::pi_v<float>);
        at.X += fidget.Sway * swing * envelope;
        at.Y -= fidget.Bob * std::abs(swing) * envelope;
    }
    figure->Transform().LocalPosition = at;
}

} // namespace quelvar
