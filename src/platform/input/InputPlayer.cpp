/*
 * Forwards action reads to whichever InputMapper is current at the call, passing this player's id,
 * and answers 0 or false while there is none.
 */
#include "platform/input/InputPlayer.h"

#include "platform/input/InputMapper.h"

namespace quelvar::platform {

float InputPlayer::GetAxis(int action) const {
    const auto* mapper = InputMapper::Current();
    return mapper ? mapper->GetAxis(_id, action) : 0;
}

bool InputPlayer::GetButtonDown(int action) const {
    const auto* mapper = InputMapper::Current();
    return mapper && mapper->GetButtonDown(_id, action);
}

bool InputPlayer::GetButton(int action) const {
    const auto* mapper = InputMapper::Current();
    return mapper && mapper->GetButton(_id, action);
}

const InputPlayer& InputPlayer::Player0() {
    // Built on first use, then shared by all callers.
    static const InputPlayer player(0, "Player0");
    return player;
}

} // namespace quelvar::platform
