#pragma once

#include "platform/scene/Component.h"

namespace quelvar {

// Base of the game's scene components: the engine's hooks call the Custom
// ones, and a persistent component takes its whole object out of scene changes.
class TZBehaviour : public platform::Component {
public:
    bool Persist() const { return _persist; }
    // Only read at creation: setting it later does not move the object.
    void SetPersist(bool persist) { _persist = persist; }
    // The authoring reset of a component to its defaults; the game never calls it.
    void Reset() { CustomReset(); }

protected:
    virtual void CustomAwake() {}
    // Before the first frame update.
    virtual void CustomStart() {}
    virtual void CustomUpdate() {}
    // At destruction, also when the scene is unloaded.
    virtual void CustomTeardown() {}
    virtual void CustomReset() {}

    void Awake() final;
    void Start() final { CustomStart(); }
    void Update() final { CustomUpdate(); }
    void OnDestroy() final { CustomTeardown(); }

private:
    bool _persist = false;
};

} // namespace quelvar
