/*
 * Turns the authored description of a bundle into the folder and the file name it is requested by.
 * A load pairs GetFullDirectoryPath with GetNameWithVariant; neither checks that such a file
 * exists.
 */
#include "core/content/AssetBundleData.h"

#include "platform/assets/AssetReader.h"
#include "platform/errors/EngineException.h"
#include "platform/files/DataFolders.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace quelvar {

AssetBundleData::AssetBundleData(std::string name, std::string relativePath,
                                 std::vector<std::string> variants)
    : RelativePath(std::move(relativePath)), Variants(std::move(variants)), _name(std::move(name)) {}

AssetBundleData AssetBundleData::Read(platform::AssetReader& reader) {
    AssetBundleData data(reader.Required<std::string>("_name"), reader.Optional<std::string>("RelativePath"),
                         reader.Optional<std::vector<std::string>>("Variants"));
    data.StreamingAssets = reader.Optional<bool>("StreamingAssets", true);
    data.DirectoryPath = reader.Optional<std::string>("DirectoryPath");
    return data;
}

const std::string& AssetBundleData::Name() const {
    if (!Variants.empty())
        throw platform::EngineException(
            "This bundle has variants so you can't use name directly. Use GetNameWithVariant() instead.");
    return _name;
}

std::string AssetBundleData::GetFullDirectoryPath() const {
    std::string path = platform::files::ReadOnlyDataFolder().string() + RelativePath;
    // Done after the join, so backslashes in the data folder's own part are turned as well.
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string AssetBundleData::GetNameWithVariant(std::string_view variant) const {
    if (Variants.empty()) return _name;
    // An unknown variant is still used: with "low" and "high" built, asking bundle "ui" for "mid"
    // warns and returns "ui.mid".
    if (std::find(Variants.begin(), Variants.end(), variant) == Variants.end()) {
        platform::Log::Warning("There is no variant {0} for bundle {1}. Available variants: {2}", variant,
                               _name, GetVariantsList());
    }
    return platform::Log::Format("{0}.{1}", _name, variant);
}

std::string AssetBundleData::GetVariantsList() const {
    std::string list;
    for (const auto& variant : Variants) {
        if (!list.empty()) list += ", ";
        list += variant;
    }
    return list;
}

} // namespace quelvar
