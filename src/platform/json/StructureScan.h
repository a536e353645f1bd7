#pragma once

#include <cstddef>
#include <string_view>

namespace quelvar::platform::json {

enum class StringText { Skipped, Scanned };

// Calls `visit(position, character)` for each character of `text` from `from` on,
// leaving out the text of strings (quotes, escapes and all) unless `strings` is
// Scanned. Stops where `visit` returns false and gives that position, else npos.
template <typename Visit>
size_t ScanStructure(std::string_view text, size_t from, StringText strings, Visit visit) {
    bool inString = false;
    for (size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (strings == StringText::Skipped) {
            if (inString) {
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
                continue;
            }
            if (c == '"') {
                inString = true;
                continue;
            }
        }
        if (!visit(i, c)) return i;
    }
    return std::string_view::npos;
}

} // namespace quelvar::platform::json
