#pragma once

#include "platform/input/IInput.h"
#include "platform/input/InputScript.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quelvar::platform {

// Plays a script of inputs at their frames; without a script nothing is ever pressed. Scripted pads
// connect to the current input map; their sticks and buttons reach the pad by its name.
class HeadlessInput : public IInput {
public:
    explicit HeadlessInput(std::vector<ScriptedInput> script = {});

    // The frame the last BeginFrame started, counted from 0; -1 before the first.
    int Frame() const { return _frame; }
    // Plays another script too, its frames counted from the next BeginFrame.
    void Schedule(std::vector<ScriptedInput> script);

protected:
    void CollectEvents() override;

private:
    struct KeyDown {
        Key Pressed;
    };
    struct KeyUp {
        Key Released;
    };
    struct PointerDown {
        Point Position;
    };
    struct PointerUp {
        Point Position;
    };
    struct PointerMove {
        Point Position;
    };
    struct PadButtonDown {
        std::string Pad;
        PadButton Pressed;
    };
    struct PadButtonUp {
        std::string Pad;
        PadButton Released;
    };
    // Within a frame the events go in the order of this list: releases first, connections before
    // the connected pad's sticks and buttons.
    struct Step {
        int Frame = 0;
        std::variant<KeyUp, PointerUp, PadButtonUp, KeyDown, PointerDown, PointerMove, ScriptedWidgetTap,
                     ScriptedPad, ScriptedPadAxis, PadButtonDown, ScriptedText>
            Event;
    };

    void Apply(const Step& step);
    void ConnectPad(const ScriptedPad& pad);
    // The input map's id of the connected pad of that name; none, logged, for another.
    std::optional<int> PadId(const std::string& name) const;

    std::vector<Step> _steps;
    size_t _nextStep = 0;
    int _frame = -1;
    // The input map's joystick id of each connected pad, by name.
    std::vector<std::pair<std::string, int>> _pads;
};

} // namespace quelvar::platform
