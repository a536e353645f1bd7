#pragma once

#include "core/base/TZBehaviour.h"
#include "core/framework/BasicFSMData.h"

#include <optional>
#include <string>

namespace quelvar::framework {

class IState;

// A state machine that polls its current state at a fixed interval of game
// time: a state that is active and cannot stop is updated; otherwise control
// passes to the first other state, in priority order, that can run.
class BasicFSM : public TZBehaviour, public IDataOwner<BasicFSMData> {
public:
    static constexpr float DEFAULT_UPDATE_FREQUENCY = 1.0f;

    float UpdateFrequency() const { return _updateFrequency; }
    void SetUpdateFrequency(float seconds) { _updateFrequency = seconds; }

    // Switches to the next state when there is one; the current state stays otherwise.
    void PushNextState();
    // The first state other than the current one that can run; none without data or states.
    IState* SelectNextState() const;
    // Stops the current state when active, then starts the given one, if any.
    void SwitchState(IState* state);

    IState* CurrentState() const { return _currentState; }
    // None without a current state.
    std::optional<std::string> ActiveStateName() const;
    // The data's values; none without data.
    VariableDictionary* Values() const { return _data ? &_data->Values() : nullptr; }

    BasicFSMData* Data() const { return _data; }
    // Set before the machine is created: its states are bound to it then.
    void SetData(BasicFSMData* data) override { _data = data; }
    void ResetData() override {
        if (_data) _data->ResetData();
    }

protected:
    void CustomAwake() override;
    void CustomStart() override { PushNextState(); }
    void CustomUpdate() override;

private:
    BasicFSMData* _data = nullptr;
    float _updateFrequency = DEFAULT_UPDATE_FREQUENCY;
    double _nextUpdate = 0;
    IState* _currentState = nullptr;
};

} // namespace quelvar::framework
