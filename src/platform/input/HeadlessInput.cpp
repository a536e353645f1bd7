#include "platform/input/HeadlessInput.h"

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
               },
               step.Event);
}

} // namespace quelvar::platform
