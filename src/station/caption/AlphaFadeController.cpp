#include "station/caption/AlphaFadeController.h"

#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"

#include <algorithm>
#include <cmath>

namespace quelvar {

void AlphaFadeController::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (auto* label = _label.Get()) {
        label->Style.Color.A = static_cast<uint8_t>(std::lround(_alpha * 255.0f));
        label->Visible = _alpha > 0;
    }
}

platform::Routine AlphaFadeController::FadeIn() {
    return FadeTo(1);
}

platform::Routine AlphaFadeController::FadeOut() {
    return FadeTo(0);
}

platform::Routine AlphaFadeController::FadeTo(float target) {
    const float start = _alpha;
    for (double elapsed = 0; elapsed < _fadeSeconds;
         elapsed += platform::Engine::Current().Clock().DeltaTime()) {
        SetAlpha(start + (target - start) * static_cast<float>(elapsed / _fadeSeconds));
        co_await platform::NextFrame();
    }
    SetAlpha(target);
}

} // namespace quelvar
