/*
 * Finds a profile by walking the collection in order, and remembers the selected one as a plain
 * pointer.
 */
#include "core/framework/ProfileManager.h"

namespace quelvar::framework {

ProfileData* ProfileManager::GetProfile(std::string_view playerId,
                                        std::optional<std::string_view> systemId) const {
    for (auto* profile : _data.Get().Profiles()) {
        if (!profile || profile->PlayerGameId() != playerId) continue;
        // With profiles (a, 1) and (a, 2) in that order, "a" alone gives the first, and "a" with
        // "2" gives the second.
        if (!systemId || profile->PlayerSystemId() == *systemId) return profile;
    }
    return nullptr;
}

bool ProfileManager::SelectProfile(std::string_view playerId, std::optional<std::string_view> systemId) {
    auto* found = GetProfile(playerId, systemId);
    if (!found) return false;
    _currentProfile = found;
    return true;
}

} // namespace quelvar::framework
