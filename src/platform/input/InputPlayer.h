#pragma once

#include <string>

namespace quelvar::platform {

// One player of the input map as the game reads it: its actions through the current InputMapper.
class InputPlayer {
public:
    InputPlayer(int id, std::string name) : _id(id), _name(std::move(name)) {}

    int Id() const { return _id; }
    const std::string& Name() const { return _name; }

    // -1, 0 or 1 from the action's poles; 0 without an input map or a binding.
    float GetAxis(int action) const;
    bool GetButtonDown(int action) const;
    bool GetButton(int action) const;

    static constexpr int PAUSE_MENU = 12;

    // Player 0 of the map ("Player0").
    static const InputPlayer& Player0();

private:
    int _id;
    std::string _name;
};

} // namespace quelvar::platform
