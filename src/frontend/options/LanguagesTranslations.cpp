/*
 * Turns a language code into that language's display name, using a list filled from an asset. Load
 * must have run before a lookup can find anything.
 */
#include "frontend/options/LanguagesTranslations.h"

#include "platform/assets/AssetReader.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"

namespace quelvar {

using namespace platform;

std::string LanguagesTranslations::GetLangTranslation(const std::string& code) const {
    // A known code whose term has no translation gives an empty string without the error below.
    for (const auto& entry : langCodeTranslates)
        if (entry.LangCode == code)
            return Localization::Instance().GetTranslation(entry.translation.Term).value_or(std::string());
    Log::Error("Lang code not found for language {0}", code);
    return {};
}

void LanguagesTranslations::Load(AssetReader& reader) {
    // Cleared first so that loading again replaces the entries instead of appending duplicates.
    langCodeTranslates.clear();
    for (auto& entry : reader.NestedList("langCodeTranslates"))
        langCodeTranslates.push_back(
            {entry->Required<std::string>("LangCode"), entry->Required<LocalizedString>("translation")});
}

} // namespace quelvar
