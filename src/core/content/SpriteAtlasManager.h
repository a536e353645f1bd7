#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/log/Log.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

// Which messages the atlas assembly tool writes; flags.
enum class EDebugVerboseLevel : int32_t { Minimal = 1, Logs = 2, Warnings = 4, Errors = 8 };

constexpr EDebugVerboseLevel operator|(EDebugVerboseLevel a, EDebugVerboseLevel b) {
    return static_cast<EDebugVerboseLevel>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
// Whether every flag of wanted is set in level.
constexpr bool HasFlags(EDebugVerboseLevel level, EDebugVerboseLevel wanted) {
    return (static_cast<int32_t>(level) & static_cast<int32_t>(wanted)) == static_cast<int32_t>(wanted);
}

// A folder as the assembly tool names it.
class DirectoryPath {
public:
    DirectoryPath() = default;
    explicit DirectoryPath(std::string path) : _path(std::move(path)) {}
    const std::string& Path() const { return _path; }
    // From the last "/" on, that "/" included; a path without one throws std::invalid_argument.
    std::string DirectoryName() const;

private:
    std::string _path;
};

class TextureSize {
public:
    TextureSize() = default;
    explicit TextureSize(int32_t size) : _size(size) {}
    int32_t Size() const { return _size; }

private:
    int32_t _size = 0;
};

// The assembly tool's logger: writes a message only when the configured level
// lets it through, and says whether it did.
class SpriteAtlasLogger {
public:
    static bool LogFormat(EDebugVerboseLevel configured, std::string_view text);
    static bool LogWarningFormat(EDebugVerboseLevel configured, std::string_view text);
    static bool LogErrorFormat(EDebugVerboseLevel configured, std::string_view text);
    // With a message level: written when the configured level has Errors or
    // every flag of the message level.
    static bool LogFormat(EDebugVerboseLevel configured, EDebugVerboseLevel messageLevel,
                          std::string_view text);
    static bool LogWarningFormat(EDebugVerboseLevel configured, EDebugVerboseLevel messageLevel,
                                 std::string_view text);
    static bool LogErrorFormat(EDebugVerboseLevel configured, EDebugVerboseLevel messageLevel,
                               std::string_view text);
};

// The settings of the tool that assembles the atlas structure and its
// variants (asset type "SpriteAtlasManager"). The tool is not part of the
// game; the content check validates these settings as the tool would.
class SpriteAtlasManager : public platform::DataAsset {
public:
    static constexpr std::string_view SPRITE_ATLAS_MANAGER_LOG_NAME = "Sprite Atlas Manager | ";
    static constexpr std::string_view LOCATION_NOT_DEFINED =
        "Sprite Atlas Manager | Location of Atlases Structure Template is not defined in {0}.";
    static constexpr std::string_view ATLASES_STRUCTURE_NAME_NOT_DEFINED =
        "Sprite Atlas Manager | Atlases Structure Name is not defined in {0}.";
    static constexpr std::string_view DEFAULT_STRUCTURE_NAME_WILL_BE_USED =
        "Atlases Structure Template directory name will be used instead.";
    static constexpr std::string_view MASTER_ATLAS_VARIANT_NAME_NOT_DEFINED =
        "Sprite Atlas Manager | Master atlas variant name is not defined in {0}.\n The 'Master Atlas' "
        "property in "
        "Variant Sprite Atlases will be null.";
    static constexpr EDebugVerboseLevel DEFAULT_VERBOSE_LEVEL =
        EDebugVerboseLevel::Minimal | EDebugVerboseLevel::Errors;

    bool ForceMaxSize() const { return _forceMaxSize; }
    const TextureSize& MaxSize() const { return _maxSize; }
    const DirectoryPath& AtlasesStructureTemplateLocation() const {
        return _atlasesStructureTemplateLocation;
    }
    const std::string& NewAtlasesStructureName() const { return _newAtlasesStructureName; }
    const std::string& MasterAtlasVariantName() const { return _masterAtlasVariantName; }
    EDebugVerboseLevel VerboseLevel() const { return _verboseLevel; }

    // The tool's check of the settings; answers what it wrote to the log.
    std::vector<platform::LogEntry> Validate() const;

    void Load(platform::AssetReader& reader) override;

private:
    bool _forceMaxSize = false;
    TextureSize _maxSize;
    DirectoryPath _atlasesStructureTemplateLocation;
    std::string _newAtlasesStructureName = "Template_0";
    std::string _masterAtlasVariantName = "High";
    EDebugVerboseLevel _verboseLevel = DEFAULT_VERBOSE_LEVEL;
};

} // namespace quelvar
