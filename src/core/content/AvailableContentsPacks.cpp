/*
 * Keeps the packs in authored order, with added ones at the end, and finds them by exact name.
 * AddEntry keeps a name from being added beside an existing one, while Load takes the list as
 * read, duplicates included.
 */
#include "core/content/AvailableContentsPacks.h"

#include "platform/assets/AssetReader.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace quelvar {

void AvailableContentsPacks::Load(platform::AssetReader& reader) {
    // Cleared first, so a second load replaces the list and does not add to it.
    _contentPacks.clear();
    for (const auto& pack : reader.NestedList("_contentPacks"))
        _contentPacks.push_back(ContentPack::Read(*pack));
}

void AvailableContentsPacks::AddEntry(ContentPack pack, bool overrideEntry) {
    if (overrideEntry) {
        // The replacement does not take the old place: overriding B in A, B, C gives A, C, B.
        if (RemovePack(pack.Name))
            platform::Log::Info("Successfully removed {0} from list of Contents.", pack.Name);
    } else if (DoesContainPack(pack.Name)) {
        // Thrown before the append, so the list stays as it was.
        throw platform::EngineException(
            platform::Log::Format("There already is an entry {0} in {1} object.", pack.Name, Name()));
    }
    _contentPacks.push_back(std::move(pack));
}

bool AvailableContentsPacks::RemovePack(std::string_view name) {
    const auto found = std::find_if(_contentPacks.begin(), _contentPacks.end(),
                                    [name](const ContentPack& pack) { return pack.Name == name; });
    if (found == _contentPacks.end()) return false;
    _contentPacks.erase(found);
    return true;
}

bool AvailableContentsPacks::DoesContainPack(std::string_view name) const {
    return std::any_of(_contentPacks.begin(), _contentPacks.end(),
                       [name](const ContentPack& pack) { return pack.Name == name; });
}

} // namespace quelvar
