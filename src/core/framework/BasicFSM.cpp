/*
 * Runs the machine's polling: CustomUpdate either updates the current state or goes through
 * PushNextState and SelectNextState to SwitchState, the one place that changes _currentState.
 * CustomAwake has to bind the states before CustomStart makes the first switch.
 */
#include "core/framework/BasicFSM.h"

#include "core/framework/BasicState.h"
#include "platform/loop/Engine.h"

namespace quelvar::framework {

void BasicFSM::PushNextState() {
    if (auto* next = SelectNextState()) SwitchState(next);
}

IState* BasicFSM::SelectNextState() const {
    if (!_data) return nullptr;
    // List order is the priority. The current state is skipped, so with A current and both A and B
    // able to run, B is chosen.
    for (auto* state : _data->States())
        if (state && state != _currentState && state->CanRun()) return state;
    return nullptr;
}

void BasicFSM::SwitchState(IState* state) {
    if (_currentState && _currentState->Active()) _currentState->Stop();
    _currentState = state;
    if (_currentState) _currentState->Start();
}

std::optional<std::string> BasicFSM::ActiveStateName() const {
    if (!_currentState) return std::nullopt;
    return _currentState->Name();
}

void BasicFSM::CustomAwake() {
    if (!_data) return;
    for (auto* state : _data->States()) {
        if (!state) continue;
        state->SetParent(this);
        state->Init();
    }
}

void BasicFSM::CustomUpdate() {
    const double now = platform::Engine::Current().Clock().GameTime();
    // Sums of frame times drift; a poll due within the margin is taken.
    if (now + platform::Time::TIME_MARGIN_SECONDS < _nextUpdate) return;
    if (_currentState) {
        if (_currentState->Active() && !_currentState->CanStop())
            _currentState->Update();
        else
            PushNextState();
    }
    // Counted from this poll, not from the time it was due: with an interval of 1, a poll at 5.3
    // sets the next one to 6.3.
    _nextUpdate = now + _updateFrequency;
}

} // namespace quelvar::framework
