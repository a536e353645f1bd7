#pragma once

namespace quelvar::framework {

// Marks a single-instance manager of the library.
class IManager {
protected:
    ~IManager() = default;
};

} // namespace quelvar::framework
