/*
 * Builds the avatar's animation state machine in code and shows the matching picture for its
 * current state. AvatarAnimator lists states and transitions for each view, and StatePicture reads
 * the playing state's name each frame and uses it as the picture's name. State names therefore
 * join the two halves: renaming one means renaming its picture too.
 */
#include "scavenge/actor/AvatarAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "survival/crew/AuthoredSprite.h"

#include <array>

namespace quelvar {

using platform::AnimatorCondition;
using platform::AnimatorParameterKind;
using platform::ConditionMode;

namespace {

// The parameter names here and the state name suffixes below are parallel arrays: entry i of both
// must mean the same view.
constexpr std::array VIEWS{"Front", "Side", "Back"};
constexpr std::array VIEW_NAMES{"front", "side", "back"};
constexpr float CATCH_SECONDS = 0.3f;

std::string StateName(const char* action, size_t view) {
    // For example, action "run" with view 1 gives "brask_run_side".
    return std::string("brask_") + action + "_" + VIEW_NAMES[view];
}

} // namespace

platform::AnimatorController AvatarAnimator() {
    platform::AnimatorLayer layer;
    layer.DefaultState = StateName("idle", 0);
    // The source name is empty, so the jump is not tied to one starting state; the Jump trigger
    // alone starts it.
    layer.Transitions.push_back({"", "brask_jump", {{"Jump", ConditionMode::If, 0}}, std::nullopt, 0});
    for (size_t view = 0; view < VIEWS.size(); ++view) {
        layer.States.push_back({StateName("idle", view), 1, StateName("idle", view), true, {}});
        layer.States.push_back({StateName("run", view), 0.5f, StateName("run", view), true, {}});
        layer.States.push_back(
            {StateName("catch", view), CATCH_SECONDS, StateName("catch", view), false, {}});
        // Needs both the trigger and the view's flag, so a single Catch trigger leads to the catch
        // state of the current view.
        layer.Transitions.push_back({"",
                                     StateName("catch", view),
                                     {{"Catch", ConditionMode::If, 0}, {VIEWS[view], ConditionMode::If, 0}},
                                     std::nullopt,
                                     0});
        // There are no conditions; the exit time of 1.0 alone leads from the finished catch to
        // idle in the same view.
        layer.Transitions.push_back({StateName("catch", view), StateName("idle", view), {}, 1.0f, 0});
    }
    // Does not loop, and no transition names it as its source.
    layer.States.push_back({"brask_jump", 0.6f, std::string("brask_jump"), false, {}});
    // Between idle and run in any view; a catch is never cut short by them.
    for (const char* fromAction : {"idle", "run"})
        for (size_t from = 0; from < VIEWS.size(); ++from)
            for (const char* toAction : {"idle", "run"})
                for (size_t to = 0; to < VIEWS.size(); ++to) {
                    if (fromAction == toAction && from == to) continue;
                    const bool running = std::string(toAction) == "run";
                    // The target's view flag must be set and Speed must fit the action: with Side
                    // set and Speed 0.7, brask_idle_front goes to brask_run_side, and at Speed 0 a
                    // running state goes to idle.
                    layer.Transitions.push_back(
                        {StateName(fromAction, from),
                         StateName(toAction, to),
                         {{VIEWS[to], ConditionMode::If, 0},
                          AnimatorCondition{"Speed", running ? ConditionMode::Greater : ConditionMode::Equals,
                                            0}},
                         std::nullopt,
                         0});
                }
    // Front starts as true to agree with the default state, idle in the front view.
    return {{{"Front", AnimatorParameterKind::Bool, 1},
             {"Side", AnimatorParameterKind::Bool, 0},
             {"Back", AnimatorParameterKind::Bool, 0},
             {"Catch", AnimatorParameterKind::Trigger, 0},
             {"Jump", AnimatorParameterKind::Trigger, 0},
             {"Speed", AnimatorParameterKind::Float, 0}},
            {layer}};
}

void StatePicture::Awake() {
    // Looked up once; if either component is absent or later destroyed, Update does nothing.
    _animator = Object().GetComponent<platform::Animator>();
    _sprite = Object().GetComponent<platform::SpriteRenderer>();
}

void StatePicture::Update() {
    auto* animator = _animator.Get();
    auto* sprite = _sprite.Get();
    // Work is done only when the state's name changes.
    if (!animator || !sprite || animator->CurrentStateName(0) == _shown) return;
    // Remembered before the lookup, so a state without a picture is tried once, not every frame.
    _shown = animator->CurrentStateName(0);
    if (auto picture = AuthoredSprite(_shown).Get()) {
        sprite->Picture = picture;
        // The picture has its own colours.
        sprite->Tint = {255, 255, 255, 255};
    }
}

} // namespace quelvar
