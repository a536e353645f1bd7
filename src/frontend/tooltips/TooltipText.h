#pragma once

#include "platform/l10n/LocalizedString.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class TooltipTerm;

namespace tooltip_text {

// The platform's line break.
inline constexpr std::string_view NL = "\n";

// The term's translation with its parameters, or empty text.
std::string TermText(const platform::LocalizedString& term);
std::string TermText(std::string_view term);
// A term that names a term and has text in the current language.
bool IsNonEmpty(const platform::LocalizedString& term);
// The text of the tooltip term's current term; empty without one.
std::string TermLine(const TooltipTerm* term);

// Fills "{n}" (with an optional ",alignment" and ":format") with the n-th argument; "{{" and
// "}}" stand for braces. A malformed format, or one naming an index beyond the arguments, logs
// one error naming the term and comes back unformatted.
std::string Format(std::string_view format, const std::vector<std::string>& arguments,
                   std::string_view term = {});
// The authored term's text used as a format.
std::string FormatTerm(const platform::LocalizedString& term, const std::vector<std::string>& arguments);

// "TTCHARACTER_SEX|female/male": the option for the sex; one option serves both.
std::optional<std::string> SexOption(std::string_view parameter, bool female);
// "TTSTRVAR_n": n, or none (with a warning) when no decimal index follows the first "_".
std::optional<size_t> StringVariableIndex(std::string_view parameter);

} // namespace tooltip_text

} // namespace quelvar
