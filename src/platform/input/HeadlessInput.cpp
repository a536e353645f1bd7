#include "platform/input/HeadlessInput.h"

#include "platform/input/InputMapper.h"
#include "platform/input/PadRumble.h"

#include <algorithm>

namespace quelvar::platform {

namespace {
template <typename... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;
} // namespace

HeadlessInput::HeadlessInput(std::vector<ScriptedInput> script) {
    // A press lasts one frame: it is released at the start of the next.
    for (auto& input : script) {
        std::visit(Overloaded{
                       [&](const ScriptedKey& key) {
                           _steps.push_back({input.Frame, KeyDown{key.Key}});
                           _steps.push_back({input.Frame + 1, KeyUp{key.Key}});
                       },
                       [&](const ScriptedHold& hold) {
                           _steps.push_back({input.Frame, KeyDown{hold.Key}});
                           _steps.push_back({hold.ReleaseFrame, KeyUp{hold.Key}});
                       },
                       [&](const ScriptedClick& click) {
                           _steps.push_back({input.Frame, PointerDown{click.Position}});
                           _steps.push_back({input.Frame + 1, PointerUp{click.Position}});
                       },
                       [&](ScriptedWidgetTap& tap) {
                           _steps.push_back({input.Frame, std::move(tap)});
                       },
                       [&](ScriptedPad& pad) {
                           _steps.push_back({input.Frame, std::move(pad)});
                       },
                       [&](ScriptedText& text) {
                           _steps.push_back({input.Frame, std::move(text)});
                       },
                   },
                   input.Action);
    }
    // Within a frame releases come first, so a press in the frame right after another of the
    // same key still reads as held.
    std::stable_sort(_steps.begin(), _steps.end(), [](const Step& a, const Step& b) {
        return a.Frame != b.Frame ? a.Frame < b.Frame : a.Event.index() < b.Event.index();
    });
}

void HeadlessInput::CollectEvents() {
    ++_frame;
    for (; _nextStep < _steps.size() && _steps[_nextStep].Frame <= _frame; ++_nextStep) {
        Apply(_steps[_nextStep]);
    }
}

void HeadlessInput::Apply(const Step& step) {
    std::visit(Overloaded{
                   [this](const KeyDown& down) { PressKey(down.Pressed); },
                   [this](const KeyUp& up) { ReleaseKey(up.Released); },
                   [this](const PointerDown& down) { PressPointer(down.Position); },
                   [this](const PointerUp& up) { ReleasePointer(up.Position); },
                   [this](const ScriptedWidgetTap& tap) { TapWidget(tap.Path); },
                   [this](const ScriptedPad& pad) { ConnectPad(pad); },
                   [this](const ScriptedText& text) { TypeText(text.Text); },
               },
               step.Event);
}

void HeadlessInput::ConnectPad(const ScriptedPad& pad) {
    auto* mapper = InputMapper::Current();
    if (!mapper) return;
    const auto known =
        std::find_if(_pads.begin(), _pads.end(), [&](const auto& entry) { return entry.first == pad.Name; });
    if (!pad.Connected) {
        if (known == _pads.end()) return;
        mapper->DisconnectJoystick(known->second);
        PadRumble::Instance().Disconnected(known->second);
        _pads.erase(known);
        return;
    }
    if (known != _pads.end()) return;
    // A scripted pad has no serial, like most pads SDL sees.
    Joystick joystick;
    joystick.hardwareIdentifier = pad.Name;
    joystick.hardwareTypeGuid = "00000000-0000-0000-0000-000000000000";
    const int id = mapper->ConnectJoystick(std::move(joystick));
    _pads.emplace_back(pad.Name, id);
    // A scripted pad can rumble (only recorded) and counts as used from its connection.
    PadRumble::Instance().Connected(id, true);
    PadRumble::Instance().NoteActivity(id);
}

} // namespace quelvar::platform
