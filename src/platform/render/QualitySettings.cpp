/*
 * Holds the quality level as an index into a fixed list of names; a refused index leaves the level
 * as it was.
 */
#include "platform/render/QualitySettings.h"

namespace quelvar::platform {

const std::vector<std::string>& QualitySettings::Names() {
    static const std::vector<std::string> names = {"Low", "Medium", "High"};
    return names;
}

bool QualitySettings::SetLevel(int level) {
    if (level < 0 || level >= static_cast<int>(Names().size())) return false;
    _level = level;
    return true;
}

} // namespace quelvar::platform
