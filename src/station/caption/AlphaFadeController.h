#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/FadedGroup.h"
#include "survival/daycycle/NightViews.h"

namespace quelvar {

// Fades the day caption in and out: the faded group of the interface layer on its own object
// eases towards its target every frame.
class AlphaFadeController : public platform::Component, public IDayCaptionFade {
public:
    static constexpr float DEFAULT_LERP_SPEED = 1.0f;
    static constexpr float FADED_IN = 0.99f;
    static constexpr float FADED_OUT = 0.1f;

    explicit AlphaFadeController(float lerpSpeed = DEFAULT_LERP_SPEED) : LerpSpeed(lerpSpeed) {}

    float LerpSpeed;

    // None when the object has no layer with a faded group.
    platform::FadedGroup* CanvasGroup() const { return _canvasGroup.Get(); }

    // The caller waits for them.
    platform::Routine FadeIn();
    platform::Routine FadeOut();
    platform::RoutineHandle StartFade(bool in) override;

protected:
    void Awake() override;

private:
    // Eases from one end to the other until close enough, then snaps to it.
    platform::Routine Fade(float from, float to);
    // The share of the remaining way covered this frame.
    float Step() const;

    platform::Weak<platform::FadedGroup> _canvasGroup;
};

} // namespace quelvar
