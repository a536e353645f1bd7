/*
 * Keeps one record per connected pad, keyed by the mapper's joystick id, with its rumble support,
 * last activity and current vibration. A counter shared by the pads stamps each activity, so the
 * highest stamp marks the pad used last. An id with no record is ignored by the setters and
 * answered with false or 0 by the queries.
 */
#include "platform/input/PadRumble.h"

#include "platform/app/App.h"
#include "platform/input/InputMapper.h"

namespace quelvar::platform {

PadRumble& PadRumble::Instance() {
    static PadRumble rumble;
    return rumble;
}

void PadRumble::Connected(int joystickId, bool canRumble) {
    // Connecting an id again replaces its whole record, activity and vibration included.
    _pads[joystickId] = Pad{canRumble};
}

void PadRumble::Disconnected(int joystickId) {
    _pads.erase(joystickId);
}

void PadRumble::NoteActivity(int joystickId) {
    if (auto pad = _pads.find(joystickId); pad != _pads.end()) pad->second.LastActivity = ++_activityCounter;
}

std::optional<int> PadRumble::LastActiveJoystick(int playerId) const {
    auto* mapper = InputMapper::Current();
    auto* player = mapper ? mapper->FindPlayer(playerId) : nullptr;
    if (!player) return std::nullopt;
    std::optional<int> latest;
    // Stamps start at 1, so a pad still at 0 fails the comparison below and is passed over.
    unsigned long latestActivity = 0;
    for (int id : player->joystickIds) {
        auto pad = _pads.find(id);
        if (pad == _pads.end() || pad->second.LastActivity <= latestActivity) continue;
        latest = id;
        latestActivity = pad->second.LastActivity;
    }
    return latest;
}

bool PadRumble::SupportsVibration(int joystickId) const {
    auto pad = _pads.find(joystickId);
    return pad != _pads.end() && pad->second.CanRumble;
}

float PadRumble::StrongestVibration(int joystickId) const {
    auto pad = _pads.find(joystickId);
    if (pad == _pads.end() || App::RealTimeSinceStartup() >= pad->second.Until) return 0;
    return pad->second.Speed;
}

void PadRumble::SetVibration(int joystickId, float speed, float seconds) {
    auto pad = _pads.find(joystickId);
    if (pad == _pads.end()) return;
    pad->second.Speed = speed;
    pad->second.Until = App::RealTimeSinceStartup() + seconds;
    if (_output) _output(joystickId, speed, seconds);
}

} // namespace quelvar::platform
