/*
 * Turns the held arrow keys into one of four directions each frame and copies that collector's
 * position and angle onto the trigger object. The vertical axis is tested first, so Up with Left
 * picks the top collector. A collector that is gone leaves the trigger where it was.
 */
#include "scavenge/actor/CollectorController.h"

#include "platform/input/IInput.h"

namespace quelvar {

namespace {

// The raw axis of two keys: -1, 0 or 1.
float Axis(const platform::IInput& input, platform::Key negative, platform::Key positive) {
    // Both keys held cancel out: 1 - 1 gives 0, the same as neither.
    return (input.KeyHeld(positive) ? 1.0f : 0.0f) - (input.KeyHeld(negative) ? 1.0f : 0.0f);
}

} // namespace

void CollectorController::CustomUpdate() {
    const auto* input = platform::IInput::Current();
    auto* trigger = _triggerObject.Get();
    if (!input || !trigger) return;
    const float vertical = Axis(*input, platform::Key::Down, platform::Key::Up);
    const float horizontal = Axis(*input, platform::Key::Left, platform::Key::Right);
    platform::SceneObject* collector = nullptr;
    if (vertical > 0) {
        collector = _topCollector.Get();
    } else if (vertical < 0) {
        collector = _bottomCollector.Get();
    } else if (horizontal < 0) {
        collector = _leftCollector.Get();
    } else if (horizontal > 0) {
        collector = _rightCollector.Get();
    }
    if (!collector) return;
    trigger->Transform().SetPosition(collector->Transform().Position());
    trigger->Transform().SetAngle(collector->Transform().Angle());
}

} // namespace quelvar
