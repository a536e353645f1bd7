#pragma once

#include "core/base/TZBehaviour.h"
#include "core/hubs/HubKeys.h"
#include "scavenge/actions/EventAction.h"

#include <vector>

namespace quelvar {

// Invokes its actions on one life event of its own object, matched exactly
// (None never fires, a combination of flags never matches).
class ActionOnSceneObjectEvent : public TZBehaviour {
public:
    std::vector<platform::Weak<EventAction>> Actions;
    SceneObjectEvents Event = SceneObjectEvents::None;

protected:
    void CustomAwake() override { Raise(SceneObjectEvents::Awaken); }
    void CustomStart() override;
    void OnEnable() override;
    void OnDisable() override { Raise(SceneObjectEvents::Disabled); }
    void CustomTeardown() override { Raise(SceneObjectEvents::Destroyed); }

private:
    void Raise(SceneObjectEvents event);

    bool _hasStarted = false;
};

} // namespace quelvar
