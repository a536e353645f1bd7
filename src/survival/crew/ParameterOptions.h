#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

// The options of a localisation parameter written "NAME|first/second/...":
// the text after the first "|", split at "/". None without a "|".
std::vector<std::string_view> ParameterOptions(std::string_view parameter);

// Option c of the parameter's options answers a count of c (counting from 1). A count beyond
// the options logs two errors; neither it nor a count below 1 gets an answer.
std::optional<std::string> CountedOption(std::string_view parameter, int count);

} // namespace quelvar
