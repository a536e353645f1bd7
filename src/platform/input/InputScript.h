#pragma once

#include "platform/input/Key.h"
#include "platform/input/PadElement.h"
#include "platform/render/Geometry.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quelvar::platform {

struct ScriptedKey {
    platform::Key Key;
};
// Pressed at the item's frame, released at ReleaseFrame.
struct ScriptedHold {
    platform::Key Key;
    int ReleaseFrame = 0;
};
struct ScriptedWidgetTap {
    std::string Path;
};
struct ScriptedClick {
    Point Position;
};
// Text typed on the keyboard in one frame.
struct ScriptedText {
    std::string Text;
};
// A game controller connected (or disconnected) by its name.
struct ScriptedPad {
    std::string Name;
    bool Connected = true;
};

// A connected pad's stick or trigger set to a value from -1 to 1, kept until set again.
struct ScriptedPadAxis {
    std::string Pad;
    PadAxis Axis = PadAxis::LeftX;
    float Value = 0;
};
// A connected pad's button pressed at the item's frame, released at ReleaseFrame.
struct ScriptedPadButton {
    std::string Pad;
    PadButton Button = PadButton::South;
    int ReleaseFrame = 0;
};
// The pointer pressed at From on the item's frame, moved in even steps to reach To on ArriveFrame,
// and released there on ReleaseFrame.
struct ScriptedDrag {
    Point From;
    Point To;
    int ArriveFrame = 0;
    int ReleaseFrame = 0;
};

// One input played at a frame (frames counted from 0, the first BeginFrame).
struct ScriptedInput {
    int Frame = 0;
    std::variant<ScriptedKey, ScriptedWidgetTap, ScriptedClick, ScriptedHold, ScriptedPad, ScriptedPadAxis,
                 ScriptedPadButton, ScriptedDrag, ScriptedText>
        Action;
};

struct InputScript {
    std::vector<ScriptedInput> Inputs;
    // Set, with no inputs, when the text is malformed.
    std::string Error;

    bool Ok() const { return Error.empty(); }
};

// Comma-separated items KIND:ARGUMENT@FRAME: "key:Space@120" (press, released the next frame),
// "tap:Menu/Quit@300" (a tap on a widget by name or path), "click:960x540@200" (press at a
// point in reference coordinates, released the next frame), "hold:Right@120-300" (pressed at
// frame 120 and held until its release at frame 300, which must come later), "pad:Pad X@10" and
// "unpad:Pad X@50" (a game controller of that name connects, disconnects), "axis:Pad X/LeftX=-0.5@12"
// (a stick of a connected pad moved, right and down positive), "button:Pad X/South@14" (pressed,
// released the next frame) or "button:Pad X/South@14-40" (held until frame 40),
// "drag:400x300-450x300@20-30" (pressed at the first point, moved to the second by frame 30 and
// released there) or "drag:400x300-450x300@20-30-90" (held at the second point until frame 90).
// "type:Made it@40" (the text typed, blanks inside kept; it cannot hold a comma). An empty text is
// an empty script.
InputScript ParseInputScript(std::string_view text);

} // namespace quelvar::platform
