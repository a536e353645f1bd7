#pragma once

#include "core/base/ComponentExtensions.h"
#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/log/Log.h"

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace quelvar {

// Maps a source type to the scene's global hub of that type: the component
// that relays the events of every source of the type on one plain hub.
class GlobalEventHubResolver : public TZBehaviour {
public:
    // The scene's resolver; none while none is registered.
    static GlobalEventHubResolver* I() { return _instance.Get(); }

    // Replaces an earlier hub of the type.
    template <typename T> void RegisterEventHub(T& hub) {
        _dictionary[std::type_index(typeid(T))] = static_cast<platform::Component&>(hub);
    }

    // None, after an error, when no hub was registered for T; none too when
    // the registered one is gone.
    template <typename T> T* GetEventHub() const {
        const auto found = _dictionary.find(std::type_index(typeid(T)));
        if (found == _dictionary.end()) {
            platform::Log::Error("GlobalEventHubResolver.GetEventHub there is no GlobalHub for {0}",
                                 ShortTypeName(typeid(T)));
            return nullptr;
        }
        return dynamic_cast<T*>(found->second.Get());
    }

    // The global hub of T through the scene's resolver; none, after an error,
    // when the scene has no resolver or the resolver no hub of T.
    template <typename T> static T* FindEventHub() {
        if (auto* resolver = I()) return resolver->GetEventHub<T>();
        platform::Log::Error("GlobalEventHubResolver is missing: there is no GlobalHub for {0}",
                             ShortTypeName(typeid(T)));
        return nullptr;
    }

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    static inline platform::Weak<GlobalEventHubResolver> _instance;

    std::unordered_map<std::type_index, platform::Weak<platform::Component>> _dictionary;
};

} // namespace quelvar
