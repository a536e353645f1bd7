#pragma once

#include <string>
#include <vector>

namespace quelvar::platform {

// The picture quality levels by name and the one in use; the process has one choice.
class QualitySettings {
public:
    static const std::vector<std::string>& Names();
    static int Level() { return _level; }
    // Levels outside the list are refused.
    static bool SetLevel(int level);

private:
    inline static int _level = 0;
};

} // namespace quelvar::platform
