#include "platform/input/InputPlayer.h"

#include "platform/input/IInput.h"

namespace quelvar::platform {

namespace {

// The action ids of the input map.
constexpr int HORIZONTAL = 2;
constexpr int VERTICAL = 3;
constexpr int PICK_UP = 4;

} // namespace

const InputPlayer::Binding* InputPlayer::Find(int action) const {
    for (const auto& binding : _bindings)
        if (binding.Action == action) return &binding;
    return nullptr;
}

float InputPlayer::GetAxis(int action) const {
    const auto* input = IInput::Current();
    const auto* binding = Find(action);
    if (!input || !binding) return 0;
    return (input->KeyHeld(binding->Positive) ? 1.0f : 0.0f) -
           (input->KeyHeld(binding->Negative) ? 1.0f : 0.0f);
}

bool InputPlayer::GetButtonDown(int action) const {
    const auto* input = IInput::Current();
    const auto* binding = Find(action);
    return input && binding && (input->KeyPressed(binding->Positive) || input->KeyPressed(binding->Negative));
}

const InputPlayer& InputPlayer::Player0() {
    // Up goes deeper into the ship: y grows away from the viewer.
    static const InputPlayer player(0, "Player0",
                                    {{HORIZONTAL, Key::Left, Key::Right},
                                     {VERTICAL, Key::Down, Key::Up},
                                     {PICK_UP, Key::Space, Key::Space},
                                     {PAUSE_MENU, Key::Escape, Key::ControllerStart}});
    return player;
}

} // namespace quelvar::platform
