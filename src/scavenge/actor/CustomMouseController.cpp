/*
 * Sums the mouse movement every frame, zeroes the sum on a press and feeds it to the stick while
 * the button stays down.
 */
#include "scavenge/actor/CustomMouseController.h"

#include "platform/input/InputMapper.h"
#include "platform/input/InputPlayer.h"

namespace quelvar {

void CustomMouseController::CustomUpdate() {
    auto* mapper = platform::InputMapper::Current();
    if (!mapper || mapper->CustomControllers().empty()) return;
    const auto& player = platform::InputPlayer::Player0();
    _mouseDelta.X += player.GetAxis(MOUSE_HORIZONTAL);
    _mouseDelta.Y += player.GetAxis(MOUSE_VERTICAL);
    // Comes after the adding, so the press frame's own movement is dropped and the drag starts at
    // zero.
    if (player.GetButtonDown(MOUSE_CONTROLLER_START_POINT)) _mouseDelta = {0, 0};
    auto& stick = mapper->CustomControllers().front();
    const bool held = player.GetButton(MOUSE_CONTROLLER_START_POINT);
    const auto ease = static_cast<float>(AxisEase);
    stick.SetAxisValue(0, held ? _mouseDelta.X / ease : 0.0f);
    stick.SetAxisValue(1, held ? _mouseDelta.Y / ease : 0.0f);
}

} // namespace quelvar
