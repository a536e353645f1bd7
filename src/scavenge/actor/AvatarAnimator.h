#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <string>

namespace quelvar {

namespace platform {
class Animator;
class SpriteRenderer;
} // namespace platform

// The avatar's states: idle, run and catch in each of the Front, Side and Back views, and the
// jump. Idle and run follow the view and "Speed"; a catch plays to its end, then idles in its view.
platform::AnimatorController AvatarAnimator();

// Shows on its object's sprite the picture named after the state layer 0 of its animator plays;
// without such a picture the sprite stays as it is.
class StatePicture : public platform::Component {
protected:
    void Awake() override;
    void Update() override;

private:
    platform::Weak<platform::Animator> _animator;
    platform::Weak<platform::SpriteRenderer> _sprite;
    std::string _shown;
};

} // namespace quelvar
