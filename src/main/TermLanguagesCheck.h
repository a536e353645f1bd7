#pragma once

#include "ContentCheckReport.h"

#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

namespace platform {
class TermTable;
}

// What a translation must keep from its term's other texts: its placeholders ("{0}", "{[NAME]}",
// "{[NAME|a/b]}" as its name and option count) and its rich-text tags, each sorted, since a
// language may put them in another order.
struct TextMarks {
    std::vector<std::string> Placeholders;
    std::vector<std::string> Tags;

    bool operator==(const TextMarks&) const = default;
};
TextMarks MarksOf(std::string_view text);

// Each term has a text in every listed language, and every text of a term has the same marks as
// the first language's. Each finding is an error naming the file, the term and the language.
void CheckTermLanguages(const platform::TermTable& table, std::string_view file, ContentCheckReport& report);

} // namespace quelvar
