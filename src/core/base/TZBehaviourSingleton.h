#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Find.h"

#include <functional>

namespace quelvar {

// Logs "Didn't find the required singleton instance!" through the debug
// manager, or to the plain log when there is none; defined beside it.
void WarnSingletonInstanceNotFound();

// A TZBehaviour with one instance per type T, looked up among the loaded
// scenes whenever none is set. The teardown of any component of the type
// clears the instance, so the next lookup searches again; kinds that override
// CustomTeardown call this one.
template <typename T> class TZBehaviourSingleton : public TZBehaviour {
public:
    // The instance as it is set, without a lookup.
    static T* Instance() { return _instance.Get(); }

    static T* TheInstance() { return GetInstance(true); }

    static T* GetInstance(bool warnIfNotFound) {
        if (auto* instance = _instance.Get()) return instance;
        _instance = platform::FindFirst<T>();
        if (!_instance && warnIfNotFound) OnInstanceNotFound();
        return _instance.Get();
    }

    // Calls back with the instance when there is one, silently otherwise.
    static void RequireInstance(const std::function<void(T&)>& callback) {
        auto* instance = GetInstance(false);
        if (instance && callback) callback(*instance);
    }

    static void OnInstanceNotFound() { WarnSingletonInstanceNotFound(); }

    // None when this component is not a T.
    void ForceSingletonInstance() { _instance = dynamic_cast<T*>(this); }

protected:
    void CustomTeardown() override {
        TZBehaviour::CustomTeardown();
        _instance.Reset();
    }

private:
    static inline platform::Weak<T> _instance;
};

} // namespace quelvar
