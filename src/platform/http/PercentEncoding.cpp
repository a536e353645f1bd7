/*
 * Encodes a text byte by byte, copying unreserved bytes and writing the others as a percent sign
 * and two hex digits.
 */
#include "platform/http/PercentEncoding.h"

namespace quelvar::platform::http {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

} // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char ch : text) {
        // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 0x7F too:
        // 0xC3 becomes %C3.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            encoded += HEX[c >> 4];
            encoded += HEX[c & 0xF];
        }
    }
    return encoded;
}

} // namespace quelvar::platform::http
