#pragma once

#include "platform/crypto/CryptoResult.h"

#include <cstddef>
#include <span>
#include <string_view>

// Bytes are held in strings, as files hold them. Every operation may run on
// any thread and reports failure as a result, never by throwing.
namespace quelvar::platform::crypto {

constexpr size_t DES_KEY_SIZE = 8;
constexpr size_t DES_BLOCK_SIZE = 8;

// DES in CBC mode with PKCS#7 padding; key and vector are 8 bytes each.
CryptoResult DesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
// The same over pieces, as over their joined bytes: a long text need not be joined first.
CryptoResult DesCbcEncrypt(std::span<const std::string_view> plain, std::string_view key,
                           std::string_view iv);
// Fails on a wrong key or vector size, a cipher text that is not whole blocks
// and bad padding (which is what a wrong key usually gives).
CryptoResult DesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

CryptoResult Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, size_t length);

CryptoResult HmacSha1(std::string_view key, std::string_view data);

} // namespace quelvar::platform::crypto
