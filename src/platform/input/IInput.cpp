/*
 * Collects one frame of input into state that the game then queries. BeginFrame clears what lasts
 * a single frame and calls CollectEvents, where a subclass reports events through the protected
 * methods. Held keys and buttons, stick positions and the pointer position carry over from frame
 * to frame, so a press needs its matching release.
 */
#include "platform/input/IInput.h"

#include <algorithm>

namespace quelvar::platform {

// The former input is remembered before this one takes over, so the destructor can hand the role
// back.
IInput::IInput() : _previous(_current) {
    _current = this;
}

IInput::~IInput() {
    // An object that is no longer the newest leaves the current one in place when it goes.
    if (_current == this) _current = _previous;
}

void IInput::BeginFrame() {
    _wheelDelta = 0;
    _keysPressed.reset();
    _keysReleased.reset();
    _pointerChanges.clear();
    _anyPressed = false;
    _widgetTaps.clear();
    _typedText.clear();
    _focusChanges.clear();
    // Taken before the events, so PointerDelta covers the moves of this frame alone.
    _frameStartPointer = _pointerPosition;
    for (auto& [id, pad] : _pads)
        pad.Pressed.reset();
    CollectEvents();
}

bool IInput::PointerPressed() const {
    return std::any_of(_pointerChanges.begin(), _pointerChanges.end(),
                       [](const auto& change) { return change.Pressed; });
}

bool IInput::PointerReleased() const {
    return std::any_of(_pointerChanges.begin(), _pointerChanges.end(),
                       [](const auto& change) { return !change.Pressed; });
}

std::optional<Point> IInput::FirstTouch() const {
    // After a press and release within one frame the pointer is up, but the recorded changes still
    // report the touch.
    if (_pointerHeld || !_pointerChanges.empty()) return _pointerPosition;
    return std::nullopt;
}

void IInput::ScrollWheel(float delta) {
    _wheelDelta += delta;
}

void IInput::PressKey(Key key) {
    // The marks join the typed text in event order: a, b, Backspace, c gives a, b, ERASE, c.
    if (key == Key::Backspace) _typedText += ERASE;
    if (key == Key::Return) _typedText += SUBMIT;
    _keysPressed.set(Index(key));
    _keysHeld.set(Index(key));
    _anyPressed = true;
}

void IInput::ReleaseKey(Key key) {
    // The pressed flag stays, so a key pressed and released in one frame reads as both, and as not
    // held.
    _keysReleased.set(Index(key));
    _keysHeld.reset(Index(key));
}

void IInput::MovePointer(Point position) {
    _pointerPosition = position;
}

void IInput::PressPointer(Point position) {
    _pointerPosition = position;
    _pointerHeld = true;
    _pointerChanges.push_back({true, position});
    _anyPressed = true;
}

void IInput::ReleasePointer(Point position) {
    _pointerPosition = position;
    _pointerHeld = false;
    _pointerChanges.push_back({false, position});
}

void IInput::PressOtherKeyOrButton() {
    _anyPressed = true;
}

const IInput::PadState* IInput::FindPad(int joystickId) const {
    const auto found = _pads.find(joystickId);
    return found == _pads.end() ? nullptr : &found->second;
}

float IInput::PadAxisValue(int joystickId, PadAxis axis) const {
    const auto* pad = FindPad(joystickId);
    return pad ? pad->Axes[static_cast<size_t>(axis)] : 0.0f;
}

bool IInput::PadButtonPressed(int joystickId, PadButton button) const {
    const auto* pad = FindPad(joystickId);
    return pad && pad->Pressed.test(static_cast<size_t>(button));
}

bool IInput::AnyPadButtonPressed(PadButton button) const {
    return std::ranges::any_of(
        _pads, [button](const auto& pad) { return pad.second.Pressed.test(static_cast<size_t>(button)); });
}

bool IInput::PadButtonHeld(int joystickId, PadButton button) const {
    const auto* pad = FindPad(joystickId);
    return pad && pad->Held.test(static_cast<size_t>(button));
}

void IInput::PressPadButton(int joystickId, PadButton button) {
    // The first input from a pad creates its state, idle but for this button.
    auto& pad = _pads[joystickId];
    pad.Pressed.set(static_cast<size_t>(button));
    pad.Held.set(static_cast<size_t>(button));
    _anyPressed = true;
    if (button == PadButton::Start) PressKey(Key::ControllerStart);
}

void IInput::ReleasePadButton(int joystickId, PadButton button) {
    _pads[joystickId].Held.reset(static_cast<size_t>(button));
    if (button == PadButton::Start) ReleaseKey(Key::ControllerStart);
}

void IInput::MovePadAxis(int joystickId, PadAxis axis, float value) {
    // Keeps the range that PadAxisValue promises: 1.2 is stored as 1.
    _pads[joystickId].Axes[static_cast<size_t>(axis)] = std::clamp(value, -1.0f, 1.0f);
}

void IInput::ForgetPad(int joystickId) {
    // Has to come before the erase, which loses the held flag; ControllerStart would otherwise
    // stay held after the pad is gone.
    if (PadButtonHeld(joystickId, PadButton::Start)) ReleaseKey(Key::ControllerStart);
    _pads.erase(joystickId);
}

void IInput::TapWidget(std::string path) {
    _widgetTaps.push_back(std::move(path));
    _anyPressed = true;
}

void IInput::TypeText(std::string_view text) {
    _typedText += text;
    _anyPressed = true;
}

void IInput::RequestQuit() {
    _quitRequested = true;
}

void IInput::ChangeFocus(bool hasFocus) {
    _focusChanges.push_back(hasFocus);
}

} // namespace quelvar::platform
