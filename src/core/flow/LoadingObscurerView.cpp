/*
 * Maps the animator's current state and progress to the cover's alpha and visibility on each
 * update; it only reads the animator, which the controller drives.
 */
#include "core/flow/LoadingObscurerView.h"

#include "core/flow/LoadingObscurerController.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace quelvar {

void LoadingObscurerView::Update() {
    auto* cover = _cover.Get();
    const auto* animator = Object().GetComponent<platform::Animator>();
    const auto* controller = Object().GetComponent<LoadingObscurerController>();
    if (!cover || !animator || !controller) return;

    const auto& names = controller->StateNames();
    const auto& state = animator->CurrentStateName();
    const float progress = std::clamp(animator->NormalizedTime(), 0.0f, 1.0f);
    // Full opacity is the default, so the visible state and any unrecognised one cover the screen.
    // Halfway through the show state, opacity 0.5 gives alpha 127.
    float opacity = 1;
    if (state == names.ObscurerShowStateName) opacity = progress;
    if (state == names.ObscurerHideStateName) opacity = 1 - progress;
    if (state == names.ObscurerHiddenStateName) opacity = 0;

    cover->Color.A = static_cast<std::uint8_t>(opacity * 255);
    cover->Visible = opacity > 0;
}

} // namespace quelvar
