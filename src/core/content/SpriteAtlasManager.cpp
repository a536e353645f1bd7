/*
 * Reads the atlas assembly settings from an asset and checks them, passing messages through a flag
 * filter. Load offers each field's present value as the fallback for what the asset leaves out.
 * Validate returns only the messages the logger let through, so an empty result can also mean that
 * the verbose level silenced them.
 */
#include "core/content/SpriteAtlasManager.h"

#include "platform/assets/AssetReader.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quelvar {

namespace {

// Hands allowed back unchanged, which lets Validate record a message exactly when it was written.
bool Write(bool allowed, platform::LogLevel level, std::string_view text) {
    if (allowed) platform::Log::Write(level, std::string(text));
    return allowed;
}

// Errors in the configured level lets every message level through: the default 1 | 8 = 9 passes a
// Logs message. A level of 6 (Logs and Warnings) does not pass Minimal, as 6 & 1 is 0.
bool WithMessageLevel(EDebugVerboseLevel configured, EDebugVerboseLevel messageLevel) {
    return HasFlags(configured, EDebugVerboseLevel::Errors) || HasFlags(configured, messageLevel);
}

} // namespace

// "Atlases/Template_0" gives "/Template_0", and a path that ends in a slash gives just "/".
std::string DirectoryPath::DirectoryName() const {
    const auto slash = _path.rfind('/');
    if (slash == std::string::npos) throw std::invalid_argument("path has no '/': " + _path);
    return _path.substr(slash);
}

// The overloads without a message level test their own flag alone: under the default 9, 9 & 2 is
// 0, so this one writes nothing.
bool SpriteAtlasLogger::LogFormat(EDebugVerboseLevel configured, std::string_view text) {
    return Write(HasFlags(configured, EDebugVerboseLevel::Logs), platform::LogLevel::Info, text);
}

bool SpriteAtlasLogger::LogWarningFormat(EDebugVerboseLevel configured, std::string_view text) {
    return Write(HasFlags(configured, EDebugVerboseLevel::Warnings), platform::LogLevel::Warning, text);
}

bool SpriteAtlasLogger::LogErrorFormat(EDebugVerboseLevel configured, std::string_view text) {
    return Write(HasFlags(configured, EDebugVerboseLevel::Errors), platform::LogLevel::Error, text);
}

bool SpriteAtlasLogger::LogFormat(EDebugVerboseLevel configured, EDebugVerboseLevel messageLevel,
                                  std::string_view text) {
    return Write(WithMessageLevel(configured, messageLevel), platform::LogLevel::Info, text);
}

bool SpriteAtlasLogger::LogWarningFormat(EDebugVerboseLevel configured, EDebugVerboseLevel messageLevel,
                                         std::string_view text) {
    return Write(WithMessageLevel(configured, messageLevel), platform::LogLevel::Warning, text);
}

bool SpriteAtlasLogger::LogErrorFormat(EDebugVerboseLevel configured, EDebugVerboseLevel messageLevel,
                                       std::string_view text) {
    return Write(WithMessageLevel(configured, messageLevel), platform::LogLevel::Error, text);
}

std::vector<platform::LogEntry> SpriteAtlasManager::Validate() const {
    std::vector<platform::LogEntry> written;
    // The texts carry {0} for the asset's name. They arrive as run-time arguments, so fmt::runtime
    // is needed to skip the compile-time format check.
    const auto error = [&](std::string_view text) {
        const auto message = fmt::format(fmt::runtime(text), Name());
        if (SpriteAtlasLogger::LogErrorFormat(_verboseLevel, message)) {
            written.push_back({platform::LogLevel::Error, message});
        }
    };
    const bool noLocation = _atlasesStructureTemplateLocation.Path().empty();
    if (noLocation) error(LOCATION_NOT_DEFINED);
    if (_newAtlasesStructureName.empty()) {
        // With no template location there is no directory name to fall back on, so a missing
        // structure name is an error; otherwise it is a warning, which the default level 9 drops
        // because 9 & 4 is 0.
        if (noLocation) {
            error(ATLASES_STRUCTURE_NAME_NOT_DEFINED);
        } else {
            const auto message = fmt::format(fmt::runtime(ATLASES_STRUCTURE_NAME_NOT_DEFINED), Name()) +
                                 std::string(DEFAULT_STRUCTURE_NAME_WILL_BE_USED);
            if (SpriteAtlasLogger::LogWarningFormat(_verboseLevel, message)) {
                written.push_back({platform::LogLevel::Warning, message});
            }
        }
    }
    if (_masterAtlasVariantName.empty()) error(MASTER_ATLAS_VARIANT_NAME_NOT_DEFINED);
    return written;
}

void SpriteAtlasManager::Load(platform::AssetReader& reader) {
    _forceMaxSize = reader.Optional<bool>("_forceMaxSize", _forceMaxSize);
    // The two value types are records of their one field.
    _maxSize = TextureSize(reader.Nested("_maxSize")->Optional<int32_t>("_size", _maxSize.Size()));
    _atlasesStructureTemplateLocation =
        DirectoryPath(reader.Nested("_atlasesStructureTemplateLocation")
                          ->Optional<std::string>("_path", _atlasesStructureTemplateLocation.Path()));
    _newAtlasesStructureName =
        reader.Optional<std::string>("_newAtlasesStructureName", _newAtlasesStructureName);
    _masterAtlasVariantName =
        reader.Optional<std::string>("_masterAtlasVariantName", _masterAtlasVariantName);
    // The number is stored without a range check, so combined flags such as 9 come through as they
    // are.
    _verboseLevel = static_cast<EDebugVerboseLevel>(
        reader.Optional<int32_t>("_verboseLevel", static_cast<int32_t>(_verboseLevel)));
}

} // namespace quelvar
