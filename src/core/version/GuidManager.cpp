/*
 * Checks an identifier against the settings; emptiness is tested first, so an empty one fails even
 * when all characters are allowed.
 */
#include "core/version/GuidManager.h"

#include "core/version/GuidManagerSettings.h"

namespace quelvar::GuidManager {

bool VerifyGuidName(std::string_view guid, const GuidManagerSettings& settings) {
    if (guid.empty()) return false;
    if (settings.AllowAllCharacters()) return true;
    // A match anywhere in the text is enough here, so a pattern must be anchored with ^ and $,
    // like the default, to cover the whole identifier.
    return std::regex_search(guid.begin(), guid.end(), settings.AllowedPattern());
}

} // namespace quelvar::GuidManager
