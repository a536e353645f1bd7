/*
 * Loads the language data and changes the current language. The supported list is consulted by
 * SetLanguage only: a code that comes from Load is stored without being compared with it.
 */
#include "core/framework/LocalizationManager.h"

#include "core/framework/DebugManager.h"
#include "platform/assets/AssetReader.h"

#include <algorithm>

namespace quelvar::framework {

void LocalizationData::Load(platform::AssetReader& reader) {
    _supportedLanguages = reader.Optional<std::vector<std::string>>("_supportedLanguages");
    CurrentLanguageCode = reader.Optional<std::string>("CurrentLanguageCode");
}

bool LocalizationManager::SetLanguage(const std::string& code) {
    const auto& supported = SupportedLanguages();
    // With only "en" listed, both "EN" and "en-GB" are refused and the current code stays as it
    // was.
    if (std::find(supported.begin(), supported.end(), code) == supported.end()) {
        DebugManager::LogErrorFormat("Language {0} is not supported.", this, {code});
        return false;
    }
    SetCurrentLanguageCode(code);
    DebugManager::LogFormat("Changed language to {0}", {code});
    return true;
}

std::string LocalizationManager::Localize(std::string_view key) {
    const auto* manager = TheInstance();
    return manager ? manager->GetValue(key) : std::string();
}

} // namespace quelvar::framework
