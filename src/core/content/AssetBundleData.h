#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

namespace platform {
class AssetReader;
}

// Where one asset bundle of a content pack lies and which variants it is built in.
class AssetBundleData {
public:
    // Authored; they do not change the path.
    bool StreamingAssets = true;
    std::string DirectoryPath;
    // The bundle's folder below the read-only data folder.
    std::string RelativePath;
    std::vector<std::string> Variants;

    AssetBundleData() = default;
    AssetBundleData(std::string name, std::string relativePath, std::vector<std::string> variants = {});
    // Reads "_name", "StreamingAssets", "DirectoryPath", "RelativePath" and "Variants".
    static AssetBundleData Read(platform::AssetReader& reader);

    // Throws EngineException for a bundle with variants: its file name needs one.
    const std::string& Name() const;
    void SetName(std::string name) { _name = std::move(name); }

    // The read-only data folder directly followed by RelativePath, with forward slashes.
    std::string GetFullDirectoryPath() const;
    // "name.variant", or the bare name for a bundle without variants. A variant
    // the bundle is not built in is only a warning.
    std::string GetNameWithVariant(std::string_view variant) const;
    // The variants separated by ", ".
    std::string GetVariantsList() const;

private:
    std::string _name;
};

} // namespace quelvar
