#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "scavenge/ScavengeManager.h"

namespace quelvar {

// The scavenge scene's players manager, as far as scene transitions need it:
// it knows its scavenge manager once that manager has initialised the players.
class ScavengePlayersManager : public platform::Component {
public:
    // None once the scavenge scene is gone.
    static ScavengePlayersManager* Instance() { return _instance.Get(); }

    quelvar::ScavengeManager* ScavengeManager() const { return _scavenge.Get(); }
    void Init(quelvar::ScavengeManager& manager) { _scavenge = &manager; }

protected:
    void Awake() override;
    void OnDestroy() override { _scavenge.Reset(); }

private:
    inline static platform::Weak<ScavengePlayersManager> _instance;

    platform::Weak<quelvar::ScavengeManager> _scavenge;
};

} // namespace quelvar
