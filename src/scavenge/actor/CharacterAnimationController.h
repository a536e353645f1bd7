#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"

namespace quelvar {

namespace platform {
class Animator;
class SpriteRenderer;
} // namespace platform

enum class CharacterState { IDLE = 0, RUN = 1, CATCH = 2 };
enum class CharacterStateSide { Front = 0, Side = 1, Back = 2 };

// Drives the avatar's animator from its input: the view (front, side or
// back), the facing of the side view, running speed, the catch and the jump.
class CharacterAnimationController : public TZBehaviour {
public:
    static constexpr const char* CATCH_STATES[] = {"brask_catch_front", "brask_catch_side",
                                                   "brask_catch_back"};
    // The side art faces left; a turn needs more than this much input.
    static constexpr float FACING_THRESHOLD = 0.01f;

    bool Catch = false;

    void SetInput(float vertical, float horizontal) {
        _vertical = vertical;
        _horizontal = horizontal;
    }
    void Jump();
    bool DoingCatch() const { return _doingCatch; }
    CharacterState CurrentState() const { return _currentState; }
    CharacterStateSide CurrentSide() const { return _currentCharacterStateSide; }
    int Facing() const { return _facing; }

protected:
    void CustomAwake() override;
    void CustomUpdate() override;

private:
    void UpdateFacing();
    void UpdateSide();

    platform::Weak<platform::Animator> _animator;
    platform::Weak<platform::SpriteRenderer> _spriteRenderer;
    CharacterState _currentState = CharacterState::IDLE;
    CharacterStateSide _currentCharacterStateSide = CharacterStateSide::Front;
    float _horizontal = 0;
    float _vertical = 0;
    bool _doingCatch = false;
    bool _doingJump = false;
    int _facing = 0;
};

} // namespace quelvar
