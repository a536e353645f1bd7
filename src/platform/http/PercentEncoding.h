#pragma once

#include <string>
#include <string_view>

namespace quelvar::platform::http {

// RFC 3986: every byte but A-Z a-z 0-9 "-" "." "_" "~" becomes "%" and two
// uppercase hexadecimal digits. Texts are taken as UTF-8.
std::string PercentEncode(std::string_view text);

} // namespace quelvar::platform::http
