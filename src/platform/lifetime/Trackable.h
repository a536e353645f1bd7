#pragma once

#include <memory>

namespace quelvar::platform {

// Base of everything that weak handles and delegates may outlive. The token
// dies with the object (or earlier, through Expire), and every handle to it
// then reads as none.
class Trackable {
public:
    Trackable() = default;
    // A copy is a new object: it never shares the original's token.
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    std::weak_ptr<const void> LifetimeToken() const { return _token; }
    bool IsExpired() const { return !_token; }

protected:
    // Makes the object read as gone while its memory still stands, for
    // teardown that runs before the storage is released.
    void Expire() { _token.reset(); }

private:
    std::shared_ptr<const char> _token = std::make_shared<const char>('\0');
};

} // namespace quelvar::platform
