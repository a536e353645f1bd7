/*
 * Assembles a loading curtain on a scene object: a UI layer with one black image, an animator over
 * four states, the controller that plays those states, and the view that turns the playing state
 * into the image's opacity. The settings are copied into the animator's states first and moved
 * into the controller afterwards, so both work with the same names.
 */
#include "core/flow/LoadingObscurer.h"

#include "core/flow/LoadingObscurerView.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiLayer.h"

namespace quelvar {

using namespace platform;

namespace {

constexpr float FADE_SECONDS = 0.5f;

AnimatorController ObscurerAnimation(const LoadingObscurerController::Settings& names) {
    AnimatorLayer layer;
    const auto state = [](const std::string& name, float duration) {
        AnimatorState made;
        made.Name = name;
        made.Duration = duration;
        made.Clip = name;
        return made;
    };
    layer.States = {state(names.ObscurerHiddenStateName, 0), state(names.ObscurerShowStateName, FADE_SECONDS),
                    state(names.ObscurerVisibleStateName, 0),
                    state(names.ObscurerHideStateName, FADE_SECONDS)};
    // An exit time of 1 lets a fade play to its end before the animator moves on by itself, so a
    // show takes the full 0.5 seconds. The visible and hidden states have no way out here and hold
    // until the controller plays another.
    const auto whenPlayed = [](const std::string& from, const std::string& to) {
        AnimatorTransition transition;
        transition.From = from;
        transition.To = to;
        transition.ExitTime = 1.0f;
        return transition;
    };
    layer.Transitions = {whenPlayed(names.ObscurerShowStateName, names.ObscurerVisibleStateName),
                         whenPlayed(names.ObscurerHideStateName, names.ObscurerHiddenStateName)};
    layer.DefaultState = names.ObscurerHiddenStateName;
    return AnimatorController{{}, {layer}};
}

} // namespace

LoadingObscurerController& BuildLoadingObscurer(SceneObject& object,
                                                LoadingObscurerController::Settings settings, int sortOrder) {
    auto& layer = object.AddComponent<UiLayer>(object.Name(), sortOrder).Root();
    auto& cover = layer.AddChild<Image>("Cover", layer.Rect);
    cover.Color = {0, 0, 0, 0};
    cover.BlocksPointer = true;
    // Matches the hidden default state, so nothing covers the screen before the view's first
    // update.
    cover.Visible = false;
    object.AddComponent<Animator>(ObscurerAnimation(settings));
    auto& controller = object.AddComponent<LoadingObscurerController>(std::move(settings));
    object.AddComponent<LoadingObscurerView>(Weak<Image>(&cover));
    return controller;
}

} // namespace quelvar
