#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/lifetime/Weak.h"

#include <regex>
#include <string>
#include <string_view>

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// What makes an asset identifier well formed, for the tools that author them.
class GuidManagerSettings : public platform::DataAsset {
public:
    static constexpr const char* DEFAULT_ALLOWED_PATTERN = R"(^[\w\d_-]+$)";
    static constexpr const char* DEFAULT_FORBIDDEN_SIGNS_PATTERN = R"([^\w\d_-])";
    static constexpr char DEFAULT_REPLACEMENT_CHARACTER = '_';

    // Where the authoring side keeps its settings asset.
    static constexpr std::string_view GUID_EDITOR_SETTINGS_PATH = "/Settings/GuidManagerSettings.asset";

    GuidManagerSettings();

    // The authoring settings: the content's own settings asset, or one made
    // with the defaults under the authoring path when the content has none.
    // Only authoring (the content check) calls it: in the game Settings stays none.
    static GuidManagerSettings& LoadOrCreate(platform::AssetDatabase& database);
    // None until LoadOrCreate, and again once its database is gone.
    static GuidManagerSettings* Settings() { return _settings.Get(); }

    const std::regex& AllowedPattern() const { return _allowedPattern; }
    // Which characters the authoring tool replaces when it makes identifiers from names.
    const std::regex& ForbiddenSignsPatter() const { return _forbiddenSignsPatter; }
    char ReplacementCharacterForForbiddenSigns() const { return _replacementCharacterForForbiddenSigns; }
    bool AllowAllCharacters() const { return _allowAllCharacters; }

    // A pattern that does not compile is reported and the default kept.
    void Load(platform::AssetReader& reader) override;

private:
    std::regex _allowedPattern;
    std::regex _forbiddenSignsPatter;
    char _replacementCharacterForForbiddenSigns = DEFAULT_REPLACEMENT_CHARACTER;
    bool _allowAllCharacters = false;

    static inline platform::Weak<GuidManagerSettings> _settings;
};

} // namespace quelvar
