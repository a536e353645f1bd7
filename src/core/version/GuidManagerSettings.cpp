/*
 * Starts the identifier rules from built-in defaults and overrides them with what an asset
 * supplies. LoadOrCreate takes the first settings asset in the database, or adds a default one,
 * and records it in the shared _settings that Settings() reads.
 */
#include "core/version/GuidManagerSettings.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetReader.h"

namespace quelvar {

namespace {

void ReadPattern(platform::AssetReader& reader, std::string_view field, std::regex& pattern) {
    const auto text = reader.Optional<std::string>(field);
    // An empty text keeps the current pattern; compiled, it would be a regex that finds a match in
    // any identifier.
    if (text.empty()) return;
    try {
        // The new regex is built before the assignment, so a throw leaves the old pattern
        // untouched.
        pattern = std::regex(text);
    } catch (const std::regex_error&) {
        reader.Error(field, "is not a valid regular expression");
    }
}

} // namespace

GuidManagerSettings::GuidManagerSettings()
    : _allowedPattern(DEFAULT_ALLOWED_PATTERN), _forbiddenSignsPatter(DEFAULT_FORBIDDEN_SIGNS_PATTERN) {}

GuidManagerSettings& GuidManagerSettings::LoadOrCreate(platform::AssetDatabase& database) {
    auto authored = database.All<GuidManagerSettings>();
    GuidManagerSettings* settings = authored.empty() ? nullptr : authored.front();
    if (!settings) {
        auto made = std::make_unique<GuidManagerSettings>();
        made->SetIdentity("GuidManagerSettings", "", "GuidManagerSettings",
                          std::string(GUID_EDITOR_SETTINGS_PATH));
        settings = database.Add(std::move(made));
    }
    _settings = settings;
    return *settings;
}

void GuidManagerSettings::Load(platform::AssetReader& reader) {
    ReadPattern(reader, "_allowedPattern", _allowedPattern);
    ReadPattern(reader, "_forbiddenSignsPatter", _forbiddenSignsPatter);
    const auto replacement = reader.Optional<std::string>("_replacementCharacterForForbiddenSigns");
    // The size counts bytes: "-" is taken, while "--" or a single non-ASCII character in UTF-8 is
    // reported and the current character stays.
    if (replacement.size() == 1)
        _replacementCharacterForForbiddenSigns = replacement.front();
    else if (!replacement.empty())
        reader.Error("_replacementCharacterForForbiddenSigns", "must be one character");
    _allowAllCharacters = reader.Optional<bool>("_allowAllCharacters", false);
}

} // namespace quelvar
