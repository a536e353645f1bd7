/*
 * Reads a term file into lookup maps, reporting malformed parts and keeping the rest. Parse takes
 * the languages first, because each text is then checked against that list, and fills the terms
 * after it. The finished table answers from its own copies and needs neither the JSON nor the
 * report again.
 */
#include "platform/l10n/TermTable.h"

#include "platform/assets/ContentReport.h"
#include "platform/json/JsonParse.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quelvar::platform {

namespace {

// Appends the valid names in file order. When the list is missing or empty, languages stays empty,
// so Parse then refuses each text as unlisted.
void ReadLanguages(const nlohmann::json& root, std::string_view file, ContentReport& report,
                   std::vector<std::string>& languages) {
    const auto field = root.find("languages");
    if (field == root.end() || !field->is_array() || field->empty()) {
        report.Error(
            ContentReport::Describe(file, "", "languages", "must be a non-empty list of language names"));
        return;
    }
    for (size_t i = 0; i < field->size(); ++i) {
        const auto& entry = (*field)[i];
        // The index counts the file's entries, skipped ones included: for ["English", "",
        // "French"] the error names languages[1], although French is then stored at index 1.
        const std::string place = "languages[" + std::to_string(i) + "]";
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
            report.Error(ContentReport::Describe(file, "", place, "must be a language name"));
        } else if (std::ranges::find(languages, entry.get<std::string>()) != languages.end()) {
            report.Error(ContentReport::Describe(file, "", place, "is listed twice"));
        } else {
            languages.push_back(entry.get<std::string>());
        }
    }
}

} // namespace

TermTable TermTable::Parse(std::string_view text, std::string_view file, ContentReport& report) {
    TermTable table;
    std::string error;
    const auto parsed = json::TryParse<nlohmann::json>(text, error);
    if (!parsed || !parsed->is_object()) {
        report.Error(ContentReport::Describe(
            file, "", "", parsed ? "is not a JSON object" : "is not a JSON object: " + error));
        return table;
    }
    const auto& root = *parsed;
    ReadLanguages(root, file, report, table._languages);

    const auto terms = root.find("terms");
    if (terms == root.end() || !terms->is_object()) {
        report.Error(ContentReport::Describe(file, "", "terms", "must be an object of terms"));
        return table;
    }
    for (const auto& [term, texts] : terms->items()) {
        const std::string termPlace = "terms." + term;
        if (!texts.is_object()) {
            report.Error(
                ContentReport::Describe(file, "", termPlace, "must be an object of texts by language"));
            continue;
        }
        // The term is entered before its texts are checked, so one without a valid text still
        // shows in Terms while Find gives none for it.
        auto& translations = table._terms[term];
        for (const auto& [language, translation] : texts.items()) {
            const std::string place = termPlace + "." + language;
            if (!table.HasLanguage(language)) {
                report.Error(ContentReport::Describe(file, "", place, "names a language that is not listed"));
            } else if (!translation.is_string()) {
                report.Error(ContentReport::Describe(file, "", place, "must be a text"));
            } else {
                translations.emplace(language, translation.get<std::string>());
            }
        }
    }
    return table;
}

bool TermTable::HasLanguage(std::string_view language) const {
    return std::ranges::find(_languages, language) != _languages.end();
}

std::vector<std::string> TermTable::Terms() const {
    std::vector<std::string> terms;
    terms.reserve(_terms.size());
    for (const auto& entry : _terms)
        terms.push_back(entry.first);
    return terms;
}

// The view points into the table's own string, so it must not be used after the table is
// destroyed. An empty text counts as found, unlike a missing one.
std::optional<std::string_view> TermTable::Find(std::string_view term, std::string_view language) const {
    const auto found = _terms.find(term);
    if (found == _terms.end()) return std::nullopt;
    const auto translation = found->second.find(language);
    if (translation == found->second.end()) return std::nullopt;
    return translation->second;
}

} // namespace quelvar::platform
