#pragma once

#include "platform/crypto/CryptoResult.h"

#include <string>
#include <string_view>

namespace quelvar::platform::crypto {

// Standard alphabet, with padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// Strict: anything but whole groups of the standard alphabet, with at most
// two padding characters at the very end, is refused.
CryptoResult Base64Decode(std::string_view text);

} // namespace quelvar::platform::crypto
