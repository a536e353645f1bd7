#pragma once

#include <functional>
#include <map>
#include <optional>

namespace quelvar::platform {

// The pads' motors: which pad each player used last, whether it can rumble,
// and how strongly it rumbles now. The window's input feeds it; headless runs
// only record.
class PadRumble {
public:
    // Starts the motors of a pad (mapper joystick id) at a speed from 0 to 1 for some seconds.
    using Output = std::function<void(int joystickId, float speed, float seconds)>;

    static PadRumble& Instance();

    void SetOutput(Output output) { _output = std::move(output); }
    void Connected(int joystickId, bool canRumble);
    void Disconnected(int joystickId);
    // A button or stick of the pad moved.
    void NoteActivity(int joystickId);

    // The pad of the player's that moved last; none when none of its pads did.
    std::optional<int> LastActiveJoystick(int playerId) const;
    bool SupportsVibration(int joystickId) const;
    // The speed of the strongest motor still running.
    float StrongestVibration(int joystickId) const;
    // Every motor of the pad at the speed for the seconds; other pads run on.
    void SetVibration(int joystickId, float speed, float seconds);

private:
    struct Pad {
        bool CanRumble = false;
        unsigned long LastActivity = 0;
        float Speed = 0;
        double Until = 0;
    };

    Output _output;
    std::map<int, Pad> _pads;
    unsigned long _activityCounter = 0;
};

} // namespace quelvar::platform
