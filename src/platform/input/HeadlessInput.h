#pragma once

#include "platform/input/IInput.h"
#include "platform/input/InputScript.h"

#include <variant>
#include <vector>

namespace quelvar::platform {

// Plays a script of inputs at their frames; without a script nothing is ever pressed. Scripted pads
// connect to the current input map.
class HeadlessInput : public IInput {
public:
    explicit HeadlessInput(std::vector<ScriptedInput> script = {});

    // The frame the last BeginFrame started, counted from 0; -1 before the first.
    int Frame() const { return _frame; }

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
    struct Step {
        int Frame = 0;
        std::variant<KeyUp, PointerUp, KeyDown, PointerDown, ScriptedWidgetTap, ScriptedPad, ScriptedText>
            Event;
    };

    void Apply(const Step& step);
    void ConnectPad(const ScriptedPad& pad);

    std::vector<Step> _steps;
    size_t _nextStep = 0;
    int _frame = -1;
    // The input map's joystick id of each connected pad, by name.
    std::vector<std::pair<std::string, int>> _pads;
};

} // namespace quelvar::platform
