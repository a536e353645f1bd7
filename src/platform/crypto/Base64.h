#pragma once

#include "platform/crypto/CryptoResult.h"

#include <span>
#include <string>
#include <string_view>

namespace quelvar::platform::crypto {

// Standard alphabet, with padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// The text of the pieces' joined bytes, without joining them.
std::string Base64Encode(std::span<const std::string_view> pieces);
// Strict: anything but whole groups of the standard alphabet, with at most
// two padding characters at the very end, is refused.
CryptoResult Base64Decode(std::string_view text);

} // namespace quelvar::platform::crypto
