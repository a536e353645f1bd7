#pragma once

#include "platform/lifetime/Trackable.h"

#include <memory>
#include <type_traits>

namespace quelvar::platform {

// A reference that reads as none once its object is gone; the only kind of
// reference to a component or scene object kept across frames.
template <typename T> class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : _object(object) {
        if (object) _token = static_cast<const Trackable*>(object)->LifetimeToken();
    }
    Weak(T& object) : Weak(&object) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Weak<U>& other) : _object(other.Get()) {
        if (_object) _token = other.Token();
    }

    T* Get() const { return _token.expired() ? nullptr : _object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { *this = Weak(); }

    template <typename U> Weak<U> As() const { return Weak<U>(dynamic_cast<U*>(Get())); }

    std::weak_ptr<const void> Token() const { return _token; }

    // Two handles are equal when they name the same live object, or are both none.
    template <typename U> bool operator==(const Weak<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _token;
};

} // namespace quelvar::platform
