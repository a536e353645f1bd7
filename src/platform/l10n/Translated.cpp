/*
 * Looks the term up in the shared Localization instance; missing only matters when the current
 * language has no text for it.
 */
#include "platform/l10n/Translated.h"

#include "platform/l10n/Localization.h"

namespace quelvar::platform {

std::string Translated(std::string_view term, Untranslated missing) {
    const auto& localization = Localization::Instance();
    return missing == Untranslated::Term ? localization.TranslationOrTerm(term)
                                         : localization.GetTranslation(term).value_or("");
}

} // namespace quelvar::platform
