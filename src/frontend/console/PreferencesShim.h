#pragma once

#include <string>

namespace quelvar {

// A preference store that keeps nothing; each use is warned of. The game does not call it.
class PreferencesShim {
public:
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetString(const std::string& key, const std::string& value);
};

} // namespace quelvar
