#pragma once

#include "platform/input/Key.h"
#include "platform/input/PadElement.h"
#include "platform/render/Geometry.h"

#include <array>
#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::platform {

struct PointerChange {
    bool Pressed = false;
    Point Position;
};

// Keyboard, pointer and window input, read once per frame. "Pressed" and "released" hold
// for the frame the change happened in; "held" until the release. The pointer is the mouse
// or the first touch, in reference coordinates, and its presses count as touches.
class IInput {
public:
    IInput();
    virtual ~IInput();
    IInput(const IInput&) = delete;
    IInput& operator=(const IInput&) = delete;

    // The input of the process (the newest live one), or none.
    static IInput* Current() { return _current; }

    // Forgets the last frame's presses and releases and gathers this frame's events.
    void BeginFrame();

    bool AnyKeyOrButtonOrTouchPressedThisFrame() const { return _anyPressed; }
    bool KeyPressed(Key key) const { return _keysPressed.test(Index(key)); }
    bool KeyReleased(Key key) const { return _keysReleased.test(Index(key)); }
    bool KeyHeld(Key key) const { return _keysHeld.test(Index(key)); }

    Point PointerPosition() const { return _pointerPosition; }
    bool PointerPressed() const;
    bool PointerReleased() const;
    // A touch is active (or the main mouse button is down).
    bool PointerHeld() const { return _pointerHeld; }
    // How far the pointer moved this frame, in reference pixels.
    Point PointerDelta() const {
        return {_pointerPosition.X - _frameStartPointer.X, _pointerPosition.Y - _frameStartPointer.Y};
    }
    // This frame's presses and releases in the order they happened; a quick tap can press
    // and release within one frame.
    const std::vector<PointerChange>& PointerChanges() const { return _pointerChanges; }
    // The first touch, while one is down and in the frame it ends (so a tap delivered on its
    // release still sees it); mouse presses count as touches.
    std::optional<Point> FirstTouch() const;
    // Wheel movement this frame, positive away from the player (scrolls towards the top).
    float WheelDelta() const { return _wheelDelta; }

    // A game controller by the input map's joystick id: a stick or trigger from -1 to 1 (right
    // and down positive, as SDL reports them), 0 for a pad that is not there.
    float PadAxisValue(int joystickId, PadAxis axis) const;
    bool PadButtonPressed(int joystickId, PadButton button) const;
    bool PadButtonHeld(int joystickId, PadButton button) const;
    // Whether the button went down this frame on any pad.
    bool AnyPadButtonPressed(PadButton button) const;

    // Scripted taps on widgets by name or path, for the interface to deliver this frame.
    const std::vector<std::string>& WidgetTaps() const { return _widgetTaps; }

    // This frame's typing in the order it happened: the text as the keyboard's layout composes
    // it (UTF-8), with ERASE for each Backspace press and SUBMIT for each Return press.
    static constexpr char ERASE = '\b';
    static constexpr char SUBMIT = '\r';
    const std::string& TypedText() const { return _typedText; }

    // The window was asked to close; stays set.
    bool QuitRequested() const { return _quitRequested; }

    // This frame's focus notices in order: true when the window gained the input focus.
    const std::vector<bool>& FocusChanges() const { return _focusChanges; }

protected:
    // Feeds this frame's events through the methods below.
    virtual void CollectEvents() = 0;

    void PressKey(Key key);
    void ReleaseKey(Key key);
    void MovePointer(Point position);
    void PressPointer(Point position);
    void ReleasePointer(Point position);
    // A key the game does not read by name, or a mouse button other than the main one.
    void PressOtherKeyOrButton();
    void ScrollWheel(float delta);
    // A pad's Start also presses ControllerStart, the key the pause menu reads.
    void PressPadButton(int joystickId, PadButton button);
    void ReleasePadButton(int joystickId, PadButton button);
    void MovePadAxis(int joystickId, PadAxis axis, float value);
    // The pad left: its buttons and axes read as idle.
    void ForgetPad(int joystickId);
    void TapWidget(std::string path);
    void TypeText(std::string_view text);
    void RequestQuit();
    void ChangeFocus(bool hasFocus);

private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    struct PadState {
        std::bitset<PAD_BUTTON_COUNT> Pressed;
        std::bitset<PAD_BUTTON_COUNT> Held;
        std::array<float, PAD_AXIS_COUNT> Axes{};
    };
    const PadState* FindPad(int joystickId) const;

    inline static IInput* _current = nullptr;
    IInput* _previous = nullptr;

    std::bitset<KEY_COUNT> _keysPressed;
    std::bitset<KEY_COUNT> _keysReleased;
    std::bitset<KEY_COUNT> _keysHeld;
    Point _pointerPosition;
    Point _frameStartPointer;
    bool _pointerHeld = false;
    std::vector<PointerChange> _pointerChanges;
    float _wheelDelta = 0;
    std::map<int, PadState> _pads;
    bool _anyPressed = false;
    bool _quitRequested = false;
    std::vector<std::string> _widgetTaps;
    std::string _typedText;
    std::vector<bool> _focusChanges;
};

} // namespace quelvar::platform
