/*
 * Turns localisation terms into text, fills numbered placeholders and reads the parameters
 * embedded in tooltip texts. Format passes its text to TryFormat, which scans it once from left to
 * right and gives up with no value at the first mistake; Format then logs and falls back to the
 * raw text. A missing translation becomes empty text, so callers can join lines without checking.
 */
#include "frontend/tooltips/TooltipText.h"

#include "core/base/TooltipTerm.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"

#include <charconv>

namespace quelvar::tooltip_text {

namespace {

struct Placeholder {
    size_t Index = 0;
    int Alignment = 0;
};

bool ParseNumber(std::string_view text, size_t& value) {
    if (text.empty()) return false;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be digits that fit: "12" gives 12, while "12a", "-1" and " 1" fail.
    return error == std::errc() && at == end;
}

// The inside of one "{...}": index, then ",alignment", then ":format" (strings ignore it).
bool ParsePlaceholder(std::string_view inside, Placeholder& placeholder) {
    // The format part is cut off first, so a comma inside it is not taken for an alignment:
    // "0,-5:N2" leaves "0,-5", which gives index 0 and alignment -5. Without a colon the head is
    // the whole text.
    const auto colon = inside.find(':');
    const auto head = inside.substr(0, colon);
    const auto comma = head.find(',');
    if (!ParseNumber(head.substr(0, comma), placeholder.Index)) return false;
    if (comma == std::string_view::npos) return true;
    auto alignment = head.substr(comma + 1);
    while (!alignment.empty() && alignment.front() == ' ')
        alignment.remove_prefix(1);
    // The sign is taken off by hand because ParseNumber reads unsigned numbers only.
    const bool left = !alignment.empty() && alignment.front() == '-';
    if (left) alignment.remove_prefix(1);
    size_t width = 0;
    if (!ParseNumber(alignment, width)) return false;
    placeholder.Alignment = left ? -static_cast<int>(width) : static_cast<int>(width);
    return true;
}

void Append(std::string& out, const std::string& argument, int alignment) {
    // Width counts bytes, not characters. With "ab", alignment 5 puts three spaces before it and
    // -5 puts three after; a longer argument is never cut.
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    const size_t padding = width > argument.size() ? width - argument.size() : 0;
    if (alignment > 0) out.append(padding, ' ');
    out += argument;
    if (alignment < 0) out.append(padding, ' ');
}

std::optional<std::string> TryFormat(std::string_view format, const std::vector<std::string>& arguments) {
    std::string out;
    for (size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c == '}') {
            if (at + 1 >= format.size() || format[at + 1] != '}') return std::nullopt;
            out += '}';
            // Skips the second brace of the pair; the loop's own step passes the first.
            ++at;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '{') {
            out += '{';
            ++at;
            continue;
        }
        const auto close = format.find('}', at);
        Placeholder placeholder;
        // The order matters: the closing brace must exist before its position gives a length, and
        // the index must be parsed before it is compared.
        if (close == std::string_view::npos ||
            !ParsePlaceholder(format.substr(at + 1, close - at - 1), placeholder) ||
            placeholder.Index >= arguments.size())
            return std::nullopt;
        // The argument goes straight to the output and is not scanned again, so braces inside it
        // stay as they are.
        Append(out, arguments[placeholder.Index], placeholder.Alignment);
        at = close;
    }
    return out;
}

} // namespace

std::string TermText(std::string_view term) {
    if (term.empty()) return {};
    // A term without a translation gives empty text, not the term's name.
    return platform::Localization::Instance().GetTranslation(term).value_or(std::string());
}

std::string TermText(const platform::LocalizedString& term) {
    return TermText(term.Term);
}

bool IsNonEmpty(const platform::LocalizedString& term) {
    return !term.Term.empty() && !TermText(term).empty();
}

std::string TermLine(const TooltipTerm* term) {
    return term ? TermText(term->Term()) : std::string();
}

std::string Format(std::string_view format, const std::vector<std::string>& arguments,
                   std::string_view term) {
    if (auto formatted = TryFormat(format, arguments)) return *formatted;
    platform::Log::Error("The text of '{0}' is not a format for {1} argument(s): {2}", term, arguments.size(),
                         format);
    return std::string(format);
}

std::string FormatTerm(const platform::LocalizedString& term, const std::vector<std::string>& arguments) {
    return Format(TermText(term), arguments, term.Term);
}

std::optional<std::string> SexOption(std::string_view parameter, bool female) {
    const auto bar = parameter.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const auto options = parameter.substr(bar + 1);
    const auto slash = options.find('/');
    if (slash == std::string_view::npos) return std::string(options);
    if (female) return std::string(options.substr(0, slash));
    const auto second = options.substr(slash + 1);
    // For "TTCHARACTER_SEX|she/he" the slash splits the options into "she" when female and "he"
    // otherwise; anything after a second slash is dropped.
    return std::string(second.substr(0, second.find('/')));
}

std::optional<size_t> StringVariableIndex(std::string_view parameter) {
    const auto underscore = parameter.find('_');
    size_t index = 0;
    // Everything after the first underscore must be the number: "TTSTRVAR_2" gives 2, but
    // "TTSTRVAR_2_1" is refused.
    if (underscore != std::string_view::npos && ParseNumber(parameter.substr(underscore + 1), index))
        return index;
    platform::Log::Warning("Tooltip parameter '{0}' names no variable index", parameter);
    return std::nullopt;
}

} // namespace quelvar::tooltip_text
