#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quelvar::platform {

// Answers the inside of one placeholder, or none when it does not know it.
using PlaceholderResolver = std::function<std::optional<std::string>(std::string_view)>;

// Placeholders in translated texts read "{[NAME]}" or "{[NAME|option1/option2/...]}". The resolver is
// given everything between "{[" and "]}", so a source that picks among options sees them. An
// unanswered or unclosed placeholder stays as written; answers are not expanded again.
std::string ExpandPlaceholders(std::string_view text, const PlaceholderResolver& resolve);

} // namespace quelvar::platform
