/*
 * Pulses two images while the glow is lit. Show makes them visible and restarts the fade at full,
 * and CustomUpdate then moves the fade down and up between the two limits. Hiding is only a flag
 * that the next update acts on, so a Show before that update cancels it.
 */
#include "station/starlog/GoalsGlowController.h"

#include "platform/loop/Engine.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace quelvar {

GoalsGlowController::GoalsGlowController(platform::Image* checkmark, platform::Image* highlight,
                                         float lerpSpeed)
    : _checkmark(checkmark), _highlight(highlight), _lerpSpeed(lerpSpeed) {}

void GoalsGlowController::CustomAwake() {
    // Unlit until a goal change (or a saved glow) shows it.
    if (!_visible) SetImages(false);
}

void GoalsGlowController::Show() {
    SetImages(true);
    _decrease = false;
    _shouldHide = false;
    _visible = true;
    _fadeLerp = 1;
}

void GoalsGlowController::CustomUpdate() {
    if (!_visible) return;
    if (_shouldHide) {
        SetImages(false);
        _visible = false;
        return;
    }
    const auto frame = static_cast<float>(platform::Engine::Current().Clock().DeltaTime());
    const float t = std::clamp(_lerpSpeed * frame, 0.0f, 1.0f);
    if (_decrease) {
        // Each frame covers the share t of the remaining distance: with t at 0.1 the fade goes 1,
        // 0.9, 0.81. Such steps only creep towards 0, which is why the direction turns at
        // MINIMUM_ALPHA.
        _fadeLerp += (0 - _fadeLerp) * t;
        if (_fadeLerp <= MINIMUM_ALPHA) _decrease = false;
    } else {
        _fadeLerp += (1 - _fadeLerp) * t;
        if (_fadeLerp >= MAXIMUM_ALPHA) _decrease = true;
    }
    for (auto* image : {_checkmark.Get(), _highlight.Get()})
        if (image) image->Color.A = static_cast<std::uint8_t>(std::clamp(_fadeLerp, 0.0f, 1.0f) * 255 + 0.5f);
}

void GoalsGlowController::SetImages(bool active) {
    for (auto* image : {_checkmark.Get(), _highlight.Get()})
        if (image) image->Visible = active;
}

} // namespace quelvar
