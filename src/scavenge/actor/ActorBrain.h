#pragma once

#include "core/hubs/EventHubArgument.h"
#include "core/hubs/EventSource.h"

namespace quelvar {

// The avatar's brain: its attributes and its hub. It joins the global actor
// hub on its first frame. The captain-and-pick-up issue reads the attributes
// from the crew; until then its template sets them.
class ActorBrain : public EventSource<ActorBrain, ActorEventsArgs, ActorEvents> {
public:
    float Speed() const { return _speed; }
    int Intelligence() const { return _intelligence; }
    int HandsCount() const { return _handsCount; }
    void SetHandsCount(int hands) { _handsCount = hands; }
    void SetAttributes(float speed, int intelligence) {
        _speed = speed;
        _intelligence = intelligence;
    }

    const platform::InputPlayer* InputPlayer() const override { return _player; }
    void SetPlayer(const platform::InputPlayer* player) { _player = player; }

protected:
    void CustomStart() override;

private:
    float _speed = 0;
    int _intelligence = 0;
    int _handsCount = 4;
    const platform::InputPlayer* _player = nullptr;
};

} // namespace quelvar
