#pragma once

#include "platform/input/Key.h"

#include <string>
#include <vector>

namespace quelvar::platform {

// One player of the input map: its actions bound to keys. An axis reads -1,
// 0 or 1 from its two keys; a button reads either of its two keys.
class InputPlayer {
public:
    struct Binding {
        int Action = 0;
        Key Negative = Key::Left;
        Key Positive = Key::Right;
    };

    InputPlayer(int id, std::string name, std::vector<Binding> bindings)
        : _id(id), _name(std::move(name)), _bindings(std::move(bindings)) {}

    int Id() const { return _id; }
    const std::string& Name() const { return _name; }

    // 0 without an input or a binding for the action.
    float GetAxis(int action) const;
    bool GetButtonDown(int action) const;

    static constexpr int PAUSE_MENU = 12;

    // Player 0 of the map: movement on the arrow keys, the pick-up on Space, the pause menu
    // on Escape and the controller's Start.
    static const InputPlayer& Player0();

private:
    const Binding* Find(int action) const;

    int _id;
    std::string _name;
    std::vector<Binding> _bindings;
};

} // namespace quelvar::platform
