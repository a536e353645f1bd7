/*
 * Moves one group's alpha towards 0 or 1 by a share of the remaining distance each frame, so a
 * fade starts fast and slows down. Awake finds the group; a fade that runs without one ends at
 * once. StartFade picks the direction and hands the routine over to be run.
 */
#include "station/caption/AlphaFadeController.h"

#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiLayer.h"

#include <algorithm>
#include <utility>

namespace quelvar {

void AlphaFadeController::Awake() {
    auto* layer = Object().GetComponent<platform::UiLayer>();
    if (!layer) return;
    for (const auto& child : layer->Root().Children())
        if (auto* group = dynamic_cast<platform::FadedGroup*>(child.get())) {
            _canvasGroup = group;
            return;
        }
}

float AlphaFadeController::Step() const {
    const auto frame = static_cast<float>(platform::Engine::Current().Clock().DeltaTime());
    // At speed 1 a frame of 0.02 s covers 0.02 of the way; the cap at 1 keeps a long frame from
    // overshooting the target.
    return std::clamp(LerpSpeed * frame, 0.0f, 1.0f);
}

platform::RoutineHandle AlphaFadeController::StartFade(bool in) {
    // Named first: GCC 12 mis-destroys a temporary chosen inside co_await.
    auto fade = in ? FadeIn() : FadeOut();
    return StartRoutine(std::move(fade));
}

platform::Routine AlphaFadeController::FadeIn() {
    return Fade(0, 1);
}

platform::Routine AlphaFadeController::FadeOut() {
    return Fade(1, 0);
}

platform::Routine AlphaFadeController::Fade(float from, float to) {
    auto* group = _canvasGroup.Get();
    if (!group) co_return;
    group->Alpha = from;
    const auto reached = [to](float alpha) { return to > 0 ? alpha >= FADED_IN : alpha < FADED_OUT; };
    while (true) {
        co_await platform::EndOfFrame();
        // The group may have gone during the wait, so the pointer is fetched anew.
        group = _canvasGroup.Get();
        if (!group) co_return;
        group->Alpha += (to - group->Alpha) * Step();
        if (reached(group->Alpha)) break;
    }
    group->Alpha = to;
}

} // namespace quelvar
