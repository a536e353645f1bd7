#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/sprites/SpriteRenderer.h"

#include <unordered_set>

namespace quelvar::platform {
class SceneObject;
}

namespace quelvar {

// A sprite kept upright under its "GRP_" container: while visible, the live
// system gives it the angle of its top object. (Turning the container toward
// the camera has no meaning in the 2D world.)
class Billboard : public TZBehaviour, public platform::IVisibilityListener {
public:
    bool AutoInit = true;
    bool AmActive = false;
    platform::Weak<platform::SceneObject> TopObject;

    platform::SceneObject* Container() const { return _container.Get(); }

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

protected:
    void CustomAwake() override;

private:
    platform::Weak<platform::SceneObject> _container;
};

// Turns the visible billboards every frame; one per scene.
class BillboardSystem : public TZBehaviour {
public:
    static BillboardSystem* I() { return _instance.Get(); }

    void RegisterBillboard(Billboard& billboard) { _billboards.insert(&billboard); }
    void UnregiterBillboard(Billboard& billboard) { _billboards.erase(&billboard); }
    size_t Count() const { return _billboards.size(); }

protected:
    void CustomAwake() override;
    void CustomUpdate() override;
    void CustomTeardown() override;

private:
    inline static platform::Weak<BillboardSystem> _instance;
    std::unordered_set<Billboard*> _billboards;
};

} // namespace quelvar
