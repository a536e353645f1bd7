#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::platform {

class ContentReport;

// The texts of every term in every language of one term file:
// {"languages": ["English", ...], "terms": {"TERM_KEY": {"English": "text", ...}}}.
class TermTable {
public:
    // Problems are reported with the file and the field; the rest still loads.
    static TermTable Parse(std::string_view text, std::string_view file, ContentReport& report);

    // In the file's order; the first is the default language.
    const std::vector<std::string>& Languages() const { return _languages; }
    bool HasLanguage(std::string_view language) const;

    // Every term, in name order.
    std::vector<std::string> Terms() const;

    // None when the term is unknown or has no text in that language.
    std::optional<std::string_view> Find(std::string_view term, std::string_view language) const;

private:
    using Translations = std::map<std::string, std::string, std::less<>>;

    std::vector<std::string> _languages;
    std::map<std::string, Translations, std::less<>> _terms;
};

} // namespace quelvar::platform
