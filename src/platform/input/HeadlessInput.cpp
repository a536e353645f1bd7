/*
 * Plays scripted input through the press, release and move methods of IInput. Schedule breaks each
 * scripted action into one or more steps with absolute frame numbers and sorts them;
 * CollectEvents, run once by each BeginFrame, advances the frame and hands the due steps to Apply.
 * Pads go by name in the script and by joystick id in the calls Apply makes, so a pad's connection
 * has to play before its buttons and sticks have an effect.
 */
#include "platform/input/HeadlessInput.h"

#include "platform/input/InputMapper.h"
#include "platform/input/PadRumble.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace quelvar::platform {

namespace {
// Joins the lambdas into one callable for std::visit, which picks the handler by the type held; a
// type without a handler does not compile.
template <typename... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;
} // namespace

HeadlessInput::HeadlessInput(std::vector<ScriptedInput> script) {
    Schedule(std::move(script));
}

void HeadlessInput::Schedule(std::vector<ScriptedInput> script) {
    // Script frames count from the next frame: before the first, _frame is -1 and the offset 0;
    // during frame 9 the offset is 10.
    const int offset = _frame + 1;
    // Played steps are dropped here, and those still waiting keep their absolute frames.
    std::vector<Step> steps(_steps.begin() + static_cast<std::ptrdiff_t>(_nextStep), _steps.end());
    // A press lasts one frame: it is released at the start of the next.
    for (auto& input : script) {
        const int frame = offset + input.Frame;
        std::visit(
            Overloaded{
                [&](const ScriptedKey& key) {
                    steps.push_back({frame, KeyDown{key.Key}});
                    steps.push_back({frame + 1, KeyUp{key.Key}});
                },
                [&](const ScriptedHold& hold) {
                    steps.push_back({frame, KeyDown{hold.Key}});
                    // ReleaseFrame counts from the script's start, like input.Frame, and is not a
                    // duration.
                    steps.push_back({offset + hold.ReleaseFrame, KeyUp{hold.Key}});
                },
                [&](const ScriptedClick& click) {
                    steps.push_back({frame, PointerDown{click.Position}});
                    steps.push_back({frame + 1, PointerUp{click.Position}});
                },
                [&](const ScriptedDrag& drag) {
                    steps.push_back({frame, PointerDown{drag.From}});
                    // The way is split evenly, one move a frame: from X 0 at frame 10 to X 100 at
                    // frame 14, X is 25, 50, 75 and 100 in frames 11 to 14. A span of 0 or less
                    // adds no move, and the release alone brings the pointer to its end.
                    const int span = drag.ArriveFrame - input.Frame;
                    for (int step = 1; step <= span; ++step) {
                        const float along = static_cast<float>(step) / static_cast<float>(span);
                        steps.push_back(
                            {frame + step, PointerMove{{drag.From.X + (drag.To.X - drag.From.X) * along,
                                                        drag.From.Y + (drag.To.Y - drag.From.Y) * along}}});
                    }
                    steps.push_back({offset + drag.ReleaseFrame, PointerUp{drag.To}});
                },
                [&](ScriptedPadButton& button) {
                    // The name is copied here because the release step below moves it out.
                    steps.push_back({frame, PadButtonDown{button.Pad, button.Button}});
                    steps.push_back(
                        {offset + button.ReleaseFrame, PadButtonUp{std::move(button.Pad), button.Button}});
                },
                [&](ScriptedWidgetTap& tap) {
                    steps.push_back({frame, std::move(tap)});
                },
                [&](ScriptedPad& pad) {
                    steps.push_back({frame, std::move(pad)});
                },
                [&](ScriptedPadAxis& axis) {
                    steps.push_back({frame, std::move(axis)});
                },
                [&](ScriptedText& text) {
                    steps.push_back({frame, std::move(text)});
                },
            },
            input.Action);
    }
    // Within a frame releases come first, so a press in the frame right after another of the
    // same key still reads as held.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
        // The index is the event's place in the variant's list, so reordering that list changes
        // playback. Steps of equal frame and kind stay in the order they were added, which keeps
        // the typed texts of one frame in script order.
        return a.Frame != b.Frame ? a.Frame < b.Frame : a.Event.index() < b.Event.index();
    });
    _steps = std::move(steps);
    _nextStep = 0;
}

void HeadlessInput::CollectEvents() {
    ++_frame;
    // Stopping at the first step of a later frame relies on the sort; _nextStep stays there for
    // the next call.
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
                   [this](const PointerMove& move) { MovePointer(move.Position); },
                   [this](const PadButtonDown& down) {
                       // Presses and stick moves count as activity for the rumble; the release
                       // below does not.
                       if (auto id = PadId(down.Pad)) {
                           PressPadButton(*id, down.Pressed);
                           PadRumble::Instance().NoteActivity(*id);
                       }
                   },
                   [this](const PadButtonUp& up) {
                       if (auto id = PadId(up.Pad)) ReleasePadButton(*id, up.Released);
                   },
                   [this](const ScriptedPadAxis& axis) {
                       if (auto id = PadId(axis.Pad)) {
                           MovePadAxis(*id, axis.Axis, axis.Value);
                           PadRumble::Instance().NoteActivity(*id);
                       }
                   },
                   [this](const ScriptedWidgetTap& tap) { TapWidget(tap.Path); },
                   [this](const ScriptedPad& pad) { ConnectPad(pad); },
                   [this](const ScriptedText& text) { TypeText(text.Text); },
               },
               step.Event);
}

void HeadlessInput::ConnectPad(const ScriptedPad& pad) {
    auto* mapper = InputMapper::Current();
    // Without an input map the pad is not recorded, so its later input is logged and skipped.
    if (!mapper) return;
    const auto known =
        std::find_if(_pads.begin(), _pads.end(), [&](const auto& entry) { return entry.first == pad.Name; });
    if (!pad.Connected) {
        if (known == _pads.end()) return;
        // The calls here need the id that known points to, so the entry is erased last.
        mapper->DisconnectJoystick(known->second);
        ForgetPad(known->second);
        PadRumble::Instance().Disconnected(known->second);
        _pads.erase(known);
        return;
    }
    // A second connection under the same name changes nothing, and the pad keeps its first id.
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

std::optional<int> HeadlessInput::PadId(const std::string& name) const {
    // This _pads pairs names with ids; the base class has its own, which holds the button and axis
    // state by id.
    for (const auto& [padName, id] : _pads)
        if (padName == name) return id;
    Log::Warning("Input script: no pad \"{0}\" is connected, its input is skipped", name);
    return std::nullopt;
}

} // namespace quelvar::platform
