#pragma once

#include "core/content/ContentPack.h"
#include "platform/assets/DataAsset.h"

#include <string_view>
#include <vector>

namespace quelvar {

// One platform's ordered list of content packs.
class AvailableContentsPacks : public platform::DataAsset {
public:
    // Reads "_contentPacks".
    void Load(platform::AssetReader& reader) override;

    const std::vector<ContentPack>& ContentPacks() const { return _contentPacks; }

    // Appends the pack. With overrideEntry a pack of the same name goes first;
    // without, one there already throws EngineException.
    void AddEntry(ContentPack pack, bool overrideEntry);
    // Removes the first pack of the name; false when there is none.
    bool RemovePack(std::string_view name);
    bool DoesContainPack(std::string_view name) const;

private:
    std::vector<ContentPack> _contentPacks;
};

} // namespace quelvar
