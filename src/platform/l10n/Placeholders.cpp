/*
 * Expands placeholders in one left-to-right pass, finding each "]}" first and then looking back
 * for its "{[", and appends to a separate result so that answers are never scanned.
 */
#include "platform/l10n/Placeholders.h"

namespace quelvar::platform {

namespace {
constexpr std::string_view OPEN = "{[";
constexpr std::string_view CLOSE = "]}";
} // namespace

std::string ExpandPlaceholders(std::string_view text, const PlaceholderResolver& resolve) {
    std::string result;
    result.reserve(text.size());
    size_t position = 0;
    while (position < text.size()) {
        const size_t close = text.find(CLOSE, position);
        // The opening nearest the close, so a stray "{[" before a placeholder stays text.
        const size_t open =
            close == std::string_view::npos ? std::string_view::npos : text.rfind(OPEN, close);
        // There is no close left, or no opening for it at or after position. The stretch goes out
        // unchanged: "a]} {[X]}" first yields "a]}", then the search goes on from " {[X]}".
        if (open == std::string_view::npos || open < position) {
            const size_t end = close == std::string_view::npos ? text.size() : close + CLOSE.size();
            result.append(text.substr(position, end - position));
            position = end;
            continue;
        }
        result.append(text.substr(position, open - position));
        const std::string_view placeholder = text.substr(open, close + CLOSE.size() - open);
        const auto answer =
            resolve(placeholder.substr(OPEN.size(), placeholder.size() - OPEN.size() - CLOSE.size()));
        result.append(answer ? std::string_view(*answer) : placeholder);
        position = close + CLOSE.size();
    }
    return result;
}

} // namespace quelvar::platform
