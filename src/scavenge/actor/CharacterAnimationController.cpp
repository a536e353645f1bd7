/*
 * Turns the movement input and the catch and jump requests into animator parameters and sprite
 * mirroring. Each update picks a state, then the facing, then the view, and finally passes on the
 * speed. A jump or a running catch suspends this, so the view and facing stay frozen meanwhile.
 */
#include "scavenge/actor/CharacterAnimationController.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace quelvar {

namespace {

constexpr float APPROXIMATELY_ZERO = 1e-6f;

bool IsCatchState(const std::string& state) {
    return std::any_of(std::begin(CharacterAnimationController::CATCH_STATES),
                       std::end(CharacterAnimationController::CATCH_STATES),
                       [&state](const char* name) { return state == name; });
}

} // namespace

void CharacterAnimationController::CustomAwake() {
    _animator = Object().GetComponent<platform::Animator>();
    _spriteRenderer = Object().GetComponent<platform::SpriteRenderer>();
}

// Sets the flag even without an animator; while it is set, CustomUpdate returns at once.
void CharacterAnimationController::Jump() {
    _doingJump = true;
    if (auto* animator = _animator.Get()) animator->SetTrigger("Jump");
}

void CharacterAnimationController::CustomUpdate() {
    if (_doingJump) return;
    auto* animator = _animator.Get();
    if (_doingCatch) {
        // The catch ends once layer 0 has left the catch states, or at once if there is no
        // animator to wait for.
        if (!animator || !IsCatchState(animator->CurrentStateName(0))) _doingCatch = false;
        return;
    }
    // The larger magnitude counts: -0.3 across and 0.8 up give 0.8, not the vector's length.
    const float speed =
        _horizontal != 0 || _vertical != 0 ? std::max(std::abs(_horizontal), std::abs(_vertical)) : 0.0f;
    _currentState = Catch ? CharacterState::CATCH : speed > 0 ? CharacterState::RUN : CharacterState::IDLE;
    // Must run before UpdateSide, which overwrites the view that UpdateFacing reads.
    UpdateFacing();
    UpdateSide();
    if (_currentState == CharacterState::CATCH) {
        // The request is used up here, so one request sets the trigger once.
        Catch = false;
        _doingCatch = true;
        if (animator) animator->SetTrigger("Catch");
    }
    if (animator) animator->SetFloat("Speed", speed);
}

void CharacterAnimationController::UpdateFacing() {
    // The view of the previous frame decides.
    if (_currentCharacterStateSide != CharacterStateSide::Side) return;
    int facing = _facing;
    // Input within the threshold keeps the last facing, so small wobbles do not flip the sprite.
    if (_horizontal > FACING_THRESHOLD && _facing != 1)
        facing = 1;
    else if (_horizontal < -FACING_THRESHOLD && _facing != -1)
        facing = -1;
    if (facing == _facing) return;
    _facing = facing;
    // The art faces left: facing right draws it mirrored.
    if (auto* sprite = _spriteRenderer.Get()) sprite->MirrorX = _facing == 1;
}

void CharacterAnimationController::UpdateSide() {
    // Without input the last view stays, so the avatar idles facing the way it moved.
    if (std::abs(_horizontal) < APPROXIMATELY_ZERO && std::abs(_vertical) < APPROXIMATELY_ZERO) return;
    // Side needs a strictly larger horizontal part: 0.5 across and 0.5 up give Back.
    _currentCharacterStateSide = std::abs(_horizontal) > std::abs(_vertical) ? CharacterStateSide::Side
                                 : _vertical > 0                             ? CharacterStateSide::Back
                                                                             : CharacterStateSide::Front;
    if (auto* animator = _animator.Get()) {
        // All three flags are written together so that exactly one is true, as the animator's view
        // transitions expect.
        animator->SetBool("Front", _currentCharacterStateSide == CharacterStateSide::Front);
        animator->SetBool("Side", _currentCharacterStateSide == CharacterStateSide::Side);
        animator->SetBool("Back", _currentCharacterStateSide == CharacterStateSide::Back);
    }
}

} // namespace quelvar
