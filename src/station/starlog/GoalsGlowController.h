#pragma once

#include "core/base/TZBehaviour.h"
#include "outcomes/goals/IGoalsGlow.h"
#include "platform/lifetime/Weak.h"

namespace quelvar {

namespace platform {
class Image;
} // namespace platform

// The pulsing glow of the journal's goals tab: a goal change lights it, opening the tab puts it
// out. While lit, both images fade between MINIMUM_ALPHA and MAXIMUM_ALPHA.
class GoalsGlowController : public TZBehaviour, public IGoalsGlow {
public:
    static constexpr float MINIMUM_ALPHA = 0.05f;
    static constexpr float MAXIMUM_ALPHA = 0.95f;
    static constexpr float DEFAULT_LERP_SPEED = 0.1f;

    GoalsGlowController(platform::Image* checkmark, platform::Image* highlight,
                        float lerpSpeed = DEFAULT_LERP_SPEED);

    void Show() override;
    // Takes effect at the next frame.
    void Hide() { _shouldHide = true; }
    bool Visible() const override { return _visible; }
    float Fade() const { return _fadeLerp; }

protected:
    void CustomAwake() override;
    void CustomUpdate() override;

private:
    void SetImages(bool active);

    platform::Weak<platform::Image> _checkmark;
    platform::Weak<platform::Image> _highlight;
    float _lerpSpeed;
    bool _shouldHide = false;
    bool _visible = false;
    bool _decrease = false;
    float _fadeLerp = 1;
};

} // namespace quelvar
