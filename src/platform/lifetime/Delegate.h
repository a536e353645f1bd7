#pragma once

#include "platform/lifetime/Trackable.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace quelvar::platform {

template <typename Signature> class Delegate;

// A callable bound to an object and a method. Two delegates built from the same
// object and method compare equal, so a fresh one removes the one added. When
// the object derives from Trackable and is gone, the delegate reads as dead and
// is never called.
template <typename R, typename... Args> class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <auto Method, typename T> static Delegate Bind(T& object) {
        Delegate delegate;
        delegate._object = static_cast<const void*>(&object);
        delegate._key = &MethodKey<Method>::Key;
        delegate._call = [target = &object](Args... args) -> R {
            return std::invoke(Method, *target, std::forward<Args>(args)...);
        };
        if constexpr (std::is_base_of_v<Trackable, T>) {
            delegate._token = static_cast<const Trackable&>(object).LifetimeToken();
            delegate._tracked = true;
        }
        return delegate;
    }

    // A free or static function: equal to a delegate of the same function.
    template <auto Function> static Delegate BindStatic() {
        Delegate delegate;
        delegate._key = &MethodKey<Function>::Key;
        delegate._call = [](Args... args) -> R { return std::invoke(Function, std::forward<Args>(args)...); };
        return delegate;
    }

    // An unbound callable: equal to no other delegate, alive for ever.
    static Delegate FromFunction(std::function<R(Args...)> function) {
        Delegate delegate;
        delegate._call = std::move(function);
        return delegate;
    }

    bool IsAlive() const { return _call && (!_tracked || !_token.expired()); }
    explicit operator bool() const { return IsAlive(); }
    const void* Target() const { return IsAlive() ? _object : nullptr; }

    R operator()(Args... args) const { return _call(std::forward<Args>(args)...); }

    bool operator==(const Delegate& other) const {
        return _key != nullptr && _key == other._key && _object == other._object;
    }

private:
    template <auto Method> struct MethodKey {
        static constexpr char Key = 0;
    };

    std::function<R(Args...)> _call;
    const void* _object = nullptr;
    const char* _key = nullptr;
    std::weak_ptr<const void> _token;
    bool _tracked = false;
};

} // namespace quelvar::platform
