/*
 * Converts bytes to Base64 and back on top of OpenSSL's block functions. Encoding accepts several
 * pieces and carries up to two leftover bytes from one to the next, so padding appears only at the
 * end of the whole text. Decoding checks length, alphabet and padding itself before OpenSSL sees
 * the text, then cuts off the bytes that padding stood for.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

namespace quelvar::platform::crypto {

namespace {

// '=' is left out because padding is split off before this check; one inside the body is therefore
// an error.
bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

size_t PaddingOf(std::string_view text) {
    // With nothing but '=' the search gives npos, and adding 1 wraps to 0, so all of the text
    // counts as padding: "====" gives 4, "TWE=" gives 1.
    const auto body = text.find_last_not_of('=') + 1;
    return text.size() - body;
}

} // namespace

std::string Base64Encode(std::string_view bytes) {
    return Base64Encode({&bytes, 1});
}

// Whole groups of three are encoded where they lie; a group split between pieces is gathered first.
std::string Base64Encode(std::span<const std::string_view> pieces) {
    size_t size = 0;
    for (const auto piece : pieces)
        size += piece.size();
    // EVP_EncodeBlock ends each call with a NUL, which the next call overwrites.
    std::string text(4 * ((size + 2) / 3) + 1, '\0');
    size_t written = 0;
    // Appends at written and moves it on by the characters made, the closing NUL not counted. Any
    // count that is not a multiple of 3 adds padding, so only the last call may have one.
    const auto encode = [&](const unsigned char* bytes, size_t count) {
        written += static_cast<size_t>(EVP_EncodeBlock(
            reinterpret_cast<unsigned char*>(text.data()) + written, bytes, static_cast<int>(count)));
    };
    unsigned char group[3];
    // Between pieces this is 0, 1 or 2: the bytes still waiting for a full group.
    size_t grouped = 0;
    for (const auto piece : pieces) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
        size_t left = piece.size();
        // For "ab" and "cdef", the first piece leaves 2 bytes waiting; the second gives up 'c' to
        // complete "abc", and "def" is then encoded in place.
        while (grouped > 0 && grouped < 3 && left > 0) {
            group[grouped++] = *bytes++;
            --left;
        }
        if (grouped == 3) {
            encode(group, 3);
            grouped = 0;
        }
        // If the group is still not full, the piece is used up and left is 0, so nothing is
        // encoded ahead of the waiting bytes.
        const size_t whole = left / 3 * 3;
        if (whole > 0) encode(bytes, whole);
        for (size_t i = whole; i < left; ++i)
            group[grouped++] = bytes[i];
    }
    if (grouped > 0) encode(group, grouped);
    // Drops the room kept for the last NUL.
    text.resize(written);
    return text;
}

CryptoResult Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return CryptoResult::Failure("Base64 text of " + std::to_string(text.size()) +
                                     " characters is not whole groups of 4");
    // The decoder takes its length as an int.
    if (text.size() > INT_MAX) return CryptoResult::Failure("Base64 text is too long");
    // OpenSSL's block decoder reads '=' anywhere as a zero and skips outer white
    // space, so the shape is checked here first.
    const size_t padding = PaddingOf(text);
    const auto body = text.substr(0, text.size() - padding);
    const auto bad = std::find_if_not(body.begin(), body.end(), IsAlphabet);
    if (padding > 2 || bad != body.end()) {
        // With too much padding the first '=' is named: "A===" reports position 1. Otherwise it is
        // the first character outside the alphabet.
        const size_t position = padding > 2 ? body.size() : static_cast<size_t>(bad - body.begin());
        return CryptoResult::Failure("Base64 text has an invalid character at " + std::to_string(position));
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) return CryptoResult::Failure("Base64 text could not be decoded");
    // The decoder gives 3 bytes per group and counts padding as zeros: "TWE=" comes back as 3
    // bytes, of which 2, "Ma", are kept.
    bytes.resize(static_cast<size_t>(length) - padding);
    return CryptoResult::Success(std::move(bytes));
}

} // namespace quelvar::platform::crypto
