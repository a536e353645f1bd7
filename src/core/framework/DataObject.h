#pragma once

#include "core/base/TZAsset.h"

namespace quelvar::framework {

// A data asset that keeps the state of a manager, session or state machine.
class DataObject : public TZAsset {
public:
    // Back to the initial state, for the rest of the process.
    virtual void ResetData() = 0;
};

// A component or asset that owns one data object of type T.
template <typename T> class IDataOwner {
public:
    virtual void ResetData() = 0;
    virtual void SetData(T* data) = 0;

protected:
    ~IDataOwner() = default;
};

} // namespace quelvar::framework
