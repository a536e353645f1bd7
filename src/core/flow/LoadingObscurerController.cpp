/*
 * Plays the curtain's animator states by name and lets a routine wait for a fade to end. Showing
 * and hiding share one polling loop that looks at the playing clip once a frame, while the instant
 * variants jump straight to the end state.
 */
#include "core/flow/LoadingObscurerController.h"

#include "core/base/ComponentExtensions.h"
#include "core/flow/SceneSettings.h"
#include "platform/animation/Animator.h"
#include "platform/loop/Awaitables.h"

namespace quelvar {

void LoadingObscurerController::Settings::Read(const SceneSettings& settings) {
    settings.Read("obscurerShowStateName", ObscurerShowStateName);
    settings.Read("obscurerVisibleStateName", ObscurerVisibleStateName);
    settings.Read("obscurerHideStateName", ObscurerHideStateName);
    settings.Read("obscurerHiddenStateName", ObscurerHiddenStateName);
}

platform::Animator* LoadingObscurerController::CheckAnimatorInitialization() {
    if (!_initialized) {
        // Looked up on first use only. The flag is set even when no animator is found, so later
        // calls return null without searching again.
        _animator = ComponentExtensions::GetRequiredComponent<platform::Animator>(*this);
        _initialized = true;
    }
    return _animator.Get();
}

platform::Routine LoadingObscurerController::ShowObscurer() {
    return PlayAnimUntil(_settings.ObscurerShowStateName, _settings.ObscurerVisibleStateName);
}

platform::Routine LoadingObscurerController::HideObscurer() {
    return PlayAnimUntil(_settings.ObscurerHideStateName, _settings.ObscurerHiddenStateName);
}

void LoadingObscurerController::InstantlyShowObscurer() {
    if (auto* animator = CheckAnimatorInitialization()) animator->Play(_settings.ObscurerVisibleStateName);
}

void LoadingObscurerController::InstantlyHideObscurer() {
    if (auto* animator = CheckAnimatorInitialization()) animator->Play(_settings.ObscurerHiddenStateName);
}

// The names are taken by value because the coroutine still compares them after the caller's
// arguments may be gone.
platform::Routine LoadingObscurerController::PlayAnimUntil(std::string startState, std::string finishState) {
    if (auto* animator = CheckAnimatorInitialization()) animator->Play(startState);
    // The weak pointer is read again after each suspension, so an animator destroyed during a fade
    // ends the wait instead of leaving a dangling pointer.
    while (auto* animator = _animator.Get()) {
        const auto clips = animator->CurrentClipNames(0);
        if (clips.empty() || clips.front() == finishState) co_return;
        co_await platform::NextFrame();
    }
}

} // namespace quelvar
