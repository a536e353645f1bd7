#pragma once

#include "platform/animation/Animator.h"
#include "platform/lifetime/Weak.h"
#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/ui/Widget.h"

namespace quelvar {

// Moves a button right by the side bar's thickness on its first frame.
class PauseButtonPositioner : public platform::Component {
public:
    explicit PauseButtonPositioner(platform::Weak<platform::Widget> button) : _button(std::move(button)) {}

protected:
    void Start() override;

private:
    platform::Weak<platform::Widget> _button;
};

// Halves the tutorial computer on screens wider than 2:1, lowering its pivot.
class TutorialComputerScaler : public platform::Component {
public:
    static constexpr float WIDE_ASPECT = 2.0f;

protected:
    void Start() override;
};

// Sizes a camera to show the whole background sprite, and more of it on very wide screens.
class NewCameraAspect : public platform::Component {
public:
    NewCameraAspect(platform::Weak<platform::SpriteRenderer> backgroundSprite,
                    platform::Weak<platform::Camera> camera)
        : _backgroundSprite(std::move(backgroundSprite)), _camera(std::move(camera)) {}

    float _maxAspectRatio = 1.8f;
    float _aspectRatioMultiplier = 10;

    float AdditionalBoundValue() const { return _additionalBoundValue; }
    float CurrentAspectRatio() const { return _currentAspectRatio; }

protected:
    void Awake() override;

private:
    // Twice the sprite's half width: its whole width in world units.
    float GetBoundsX() const;

    platform::Weak<platform::SpriteRenderer> _backgroundSprite;
    platform::Weak<platform::Camera> _camera;
    float _additionalBoundValue = 0;
    float _currentAspectRatio = 0;
};

// Picks an animator controller for screens narrower than 19:9 and another for the rest.
class SetAnimatorControllerBasedOnAspectRatio : public platform::Component {
public:
    SetAnimatorControllerBasedOnAspectRatio(platform::Weak<platform::Animator> animator,
                                            platform::AnimatorController normalScreens,
                                            platform::AnimatorController wideScreens)
        : _animator(std::move(animator)), _animatorControllerForNormalScreens(std::move(normalScreens)),
          _animatorControllerForWideScreens(std::move(wideScreens)) {}

    platform::Size _aspectRatioMaxForNormalScreens{19, 9};

protected:
    void Start() override;

private:
    platform::Weak<platform::Animator> _animator;
    platform::AnimatorController _animatorControllerForNormalScreens;
    platform::AnimatorController _animatorControllerForWideScreens;
};

} // namespace quelvar
