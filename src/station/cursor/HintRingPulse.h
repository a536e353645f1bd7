#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/sprites/SpriteRenderer.h"

namespace quelvar {

// Breathes the ring around a tap-here hint in and out, so the hint is not taken for the pointer.
class HintRingPulse : public TZBehaviour {
public:
    static constexpr float PERIOD_SECONDS = 1.2f;
    static constexpr float LOWEST_ALPHA = 0.25f;
    static constexpr float HIGHEST_ALPHA = 0.9f;

    explicit HintRingPulse(platform::Weak<platform::SpriteRenderer> ring) : _ring(std::move(ring)) {}

protected:
    void CustomUpdate() override;

private:
    platform::Weak<platform::SpriteRenderer> _ring;
    float _seconds = 0;
};

} // namespace quelvar
