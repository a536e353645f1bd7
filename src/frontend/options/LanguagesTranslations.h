#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/l10n/LocalizedString.h"

#include <string>
#include <vector>

namespace quelvar {

// The shown name of each language; codes are the localisation's language names.
class LanguagesTranslations : public platform::DataAsset {
public:
    struct LanguageCodeTranslates {
        std::string LangCode;
        platform::LocalizedString translation;
    };

    std::vector<LanguageCodeTranslates> langCodeTranslates;

    // The first entry whose code matches exactly, in the current language; logged and empty for none.
    std::string GetLangTranslation(const std::string& code) const;

    void Load(platform::AssetReader& reader) override;
};

} // namespace quelvar
