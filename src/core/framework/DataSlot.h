#pragma once

namespace quelvar::framework {

// The data object a manager works on: the one it was given, or else a fresh
// one of its own, so that a manager set up without data still works.
template <typename T> class DataSlot {
public:
    T& Get() { return _given ? *_given : _own; }
    const T& Get() const { return _given ? *_given : _own; }
    void Set(T* data) { _given = data; }

private:
    T _own;
    T* _given = nullptr;
};

} // namespace quelvar::framework
