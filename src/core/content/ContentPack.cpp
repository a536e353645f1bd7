/*
 * Builds a content pack from its authored form: the name and the enabled flag first, then three
 * bundle lists, all read through one helper.
 */
#include "core/content/ContentPack.h"

#include "platform/assets/AssetReader.h"

namespace quelvar {

namespace {

std::vector<AssetBundleData> ReadBundles(platform::AssetReader& reader, std::string_view field) {
    std::vector<AssetBundleData> bundles;
    // Keeps the authored order, which for sprite atlases is also the order in which the bundles
    // are loaded.
    for (const auto& bundle : reader.NestedList(field))
        bundles.push_back(AssetBundleData::Read(*bundle));
    return bundles;
}

} // namespace

ContentPack ContentPack::Read(platform::AssetReader& reader) {
    ContentPack pack(reader.Required<std::string>("Name"), reader.Optional<bool>("Enabled", true));
    pack.Events = ReadBundles(reader, "Events");
    pack.Decks = ReadBundles(reader, "Decks");
    pack.SpriteAtlases = ReadBundles(reader, "SpriteAtlases");
    return pack;
}

} // namespace quelvar
