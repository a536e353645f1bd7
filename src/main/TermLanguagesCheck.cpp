/*
 * Reduces each text to its placeholders and tags, then compares those marks, so wording and order
 * may differ between languages while the marks may not. CheckTermLanguages takes the first listed
 * language as the reference and passes its text and each other language's text through MarksOf.
 * Differences go to the report as errors, and the loop goes on, so one run lists them together.
 */
#include "TermLanguagesCheck.h"

#include "platform/l10n/TermTable.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <regex>

namespace quelvar {

namespace {

// "{0}", or "{[" name, optionally "|" options, "]}".
const std::regex PLACEHOLDER(R"(\{(\d+)\}|\{\[([^\]|]*)(\|([^\]]*))?\]\})");
// The tags the labels draw: "<b>", "</b>", "<color=...>", "</color>", "</color=...>".
const std::regex TAG(R"(</?b>|</?color(=[^>]*)?>)");

std::string Describe(const std::vector<std::string>& marks) {
    return marks.empty() ? "none" : fmt::format("{}", fmt::join(marks, " "));
}

} // namespace

TextMarks MarksOf(std::string_view text) {
    TextMarks marks;
    // The regex iterators walk a std::string and their matches point into it, so this copy must
    // live as long as both loops.
    const std::string copy(text);
    for (std::sregex_iterator it(copy.begin(), copy.end(), PLACEHOLDER), end; it != end; ++it) {
        const auto& match = *it;
        if (match[1].matched) {
            marks.Placeholders.push_back("{" + match[1].str() + "}");
            continue;
        }
        // Only the option count is kept, since the options themselves are translated.
        // "{[NAME|a/b]}" has one slash and becomes "{[NAME|2 options]}"; "{[NAME]}" has no third
        // group and stays as it is.
        std::string mark = "{[" + match[2].str();
        if (match[3].matched) {
            const auto options = match[4].str();
            mark += "|" + std::to_string(std::count(options.begin(), options.end(), '/') + 1) + " options";
        }
        marks.Placeholders.push_back(mark + "]}");
    }
    for (std::sregex_iterator it(copy.begin(), copy.end(), TAG), end; it != end; ++it)
        marks.Tags.push_back(it->str());
    std::ranges::sort(marks.Placeholders);
    std::ranges::sort(marks.Tags);
    return marks;
}

void CheckTermLanguages(const platform::TermTable& table, std::string_view file, ContentCheckReport& report) {
    const auto& languages = table.Languages();
    if (languages.empty()) return; // the load has reported it
    for (const auto& term : table.Terms()) {
        const auto reference = table.Find(term, languages.front());
        for (const auto& language : languages) {
            const auto text = table.Find(term, language);
            if (!text) {
                report.Error(fmt::format("{0}: term {1} has no text in {2}", file, term, language));
                continue;
            }
            // When the first language lacks the text, that was reported on its own turn, and there
            // is nothing to compare the others with.
            if (!reference || language == languages.front()) continue;
            const auto expected = MarksOf(*reference);
            const auto found = MarksOf(*text);
            if (found.Placeholders != expected.Placeholders)
                report.Error(fmt::format("{0}: term {1} in {2} has the placeholders {3}, {4} has {5}", file,
                                         term, language, Describe(found.Placeholders), languages.front(),
                                         Describe(expected.Placeholders)));
            if (found.Tags != expected.Tags)
                report.Error(fmt::format("{0}: term {1} in {2} has the tags {3}, {4} has {5}", file, term,
                                         language, Describe(found.Tags), languages.front(),
                                         Describe(expected.Tags)));
        }
    }
}

} // namespace quelvar
