#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quelvar::framework {

using LogArguments = std::vector<std::string>;

// The format's "{0}"-style placeholders filled with the texts; a malformed
// format comes back as it stands rather than losing the message.
std::string FormatArguments(std::string_view format, const LogArguments& arguments);

} // namespace quelvar::framework
