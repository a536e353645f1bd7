#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

namespace quelvar {

// Fades the day caption in and out: the label's text colour carries the
// alpha, and a fully faded label is hidden.
class AlphaFadeController : public platform::Component {
public:
    static constexpr float DEFAULT_FADE_SECONDS = 0.5f;

    explicit AlphaFadeController(platform::Weak<platform::Label> label,
                                 float fadeSeconds = DEFAULT_FADE_SECONDS)
        : _label(label), _fadeSeconds(fadeSeconds) {}

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    // The caller waits for them.
    platform::Routine FadeIn();
    platform::Routine FadeOut();

private:
    platform::Routine FadeTo(float target);

    platform::Weak<platform::Label> _label;
    float _fadeSeconds;
    float _alpha = 0;
};

} // namespace quelvar
