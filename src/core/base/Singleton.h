#pragma once

#include "core/base/ManagedComponent.h"
#include "platform/lifetime/Weak.h"
#include "platform/log/Log.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeName.h"

#include <typeinfo>

namespace quelvar {

// A persistent single-instance component. The first one created keeps its
// object across scene changes and a later one destroys its whole object.
// Kinds that override Awake or OnDestroy call these first.
template <typename T> class Singleton : public ManagedComponent {
public:
    // Possibly none, after a warning (once per read).
    static T* Instance() {
        if (!_instance)
            platform::Log::Warning("There is no " + platform::TypeName(typeid(T)) +
                                   " instantiated on scene. Instantiate object first.");
        return _instance.Get();
    }

protected:
    void Awake() override {
        if (!_instance) {
            // The lookup may find another live T than the one being created.
            _instance = platform::FindFirst<T>();
            Object().MarkPersistent();
        } else if (!IsInstance()) {
            platform::Destroy(Object());
        }
    }

    void OnDestroy() override {
        if (IsInstance()) _instance.Reset();
    }

private:
    bool IsInstance() const { return static_cast<const Singleton*>(_instance.Get()) == this; }

    static inline platform::Weak<T> _instance;
};

} // namespace quelvar
