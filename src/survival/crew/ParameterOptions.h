#pragma once

#include <string_view>
#include <vector>

namespace quelvar {

// The options of a localisation parameter written "NAME|first/second/...":
// the text after the first "|", split at "/". None without a "|".
std::vector<std::string_view> ParameterOptions(std::string_view parameter);

} // namespace quelvar
