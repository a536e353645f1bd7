#pragma once

#include "platform/assets/DataAsset.h"

#include <regex>
#include <string>

namespace quelvar {

// What makes an asset identifier well formed, for the tools that author them.
class GuidManagerSettings : public platform::DataAsset {
public:
    static constexpr const char* DEFAULT_ALLOWED_PATTERN = R"(^[\w\d_-]+$)";
    static constexpr const char* DEFAULT_FORBIDDEN_SIGNS_PATTERN = R"([^\w\d_-])";
    static constexpr char DEFAULT_REPLACEMENT_CHARACTER = '_';

    GuidManagerSettings();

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
};

} // namespace quelvar
