/*
 * Turns save text into file text and back, under a key made from the pass phrase and a salt. Both
 * Encrypt overloads go through Sealed to Seal, and Decrypt goes through Open; Seal and Open report
 * failure as a CryptoResult, which the public methods turn into a logged warning and the unchanged
 * text. The salt travels at the head of the file, so Open takes salt and vector from there, while
 * the settings supply the pass phrase and the salt's length.
 */
#include "core/save/SaveFileCipher.h"

#include "platform/crypto/Base64.h"
#include "platform/crypto/Crypto.h"
#include "platform/log/Log.h"

namespace quelvar {

namespace crypto = platform::crypto;
using crypto::CryptoResult;
using platform::Log;

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// A line break that an editor or a copy added must not cost the save.
std::string WithoutWhiteSpace(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') kept += c;
    return kept;
}

crypto::CryptoResult DeriveKey(std::string_view passPhrase, std::string_view salt) {
    return crypto::Pbkdf2HmacSha1(passPhrase, salt, SaveFileCipher::Iterations, crypto::DES_KEY_SIZE);
}

} // namespace

// _settings is declared before _key and so is built first; the key must be derived from the
// member, as the parameter has been moved from by then. A failed derivation stays in _key, and
// Seal returns it on each call.
SaveFileCipher::SaveFileCipher(SaveStoreSettings settings)
    : _settings(std::move(settings)), _key(DeriveKey(_settings.PassPhrase, _settings.Salt)) {}

CryptoResult SaveFileCipher::KeyFor(std::string_view salt) const {
    // A file sealed under the current salt reuses the stored key and skips the 555 iterations;
    // another salt costs a derivation on every call.
    return salt == _settings.Salt ? _key : DeriveKey(_settings.PassPhrase, salt);
}

CryptoResult SaveFileCipher::Seal(std::span<const std::string_view> text) const {
    if (!_key) return _key;
    const std::string_view salt = _settings.Salt;
    auto cipher = crypto::DesCbcEncrypt(text, _key.Bytes(), salt.substr(0, crypto::DES_BLOCK_SIZE));
    if (!cipher) return cipher;
    // The file is the salt, then the cipher.
    const std::string_view sealed[] = {_settings.Salt, cipher.Bytes()};
    return CryptoResult::Success(crypto::Base64Encode(sealed));
}

CryptoResult SaveFileCipher::Open(std::string_view text) const {
    const auto decoded = crypto::Base64Decode(WithoutWhiteSpace(text));
    if (!decoded) return decoded;
    const std::string_view buffer = decoded.Bytes();
    const size_t saltSize = _settings.Salt.size();
    // The substr(saltSize) below throws on a shorter buffer. With a 16-byte salt, 10 decoded bytes
    // stop here, while exactly 16 pass on with an empty cipher text.
    if (buffer.size() < saltSize)
        return CryptoResult::Failure("the file holds " + std::to_string(buffer.size()) +
                                     " bytes, fewer than the salt");
    const auto salt = buffer.substr(0, saltSize);
    const auto key = KeyFor(salt);
    if (!key) return key;
    auto plain =
        crypto::DesCbcDecrypt(buffer.substr(saltSize), key.Bytes(), salt.substr(0, crypto::DES_BLOCK_SIZE));
    if (!plain) return plain;
    std::string_view textView = plain.Bytes();
    if (!textView.starts_with(BYTE_ORDER_MARK)) return plain;
    return CryptoResult::Success(std::string(textView.substr(BYTE_ORDER_MARK.size())));
}

std::optional<std::string> SaveFileCipher::Sealed(std::span<const std::string_view> text) const {
    auto sealed = Seal(text);
    if (sealed) return std::move(sealed).TakeBytes();
    Log::Warning("Encrypt Exception: " + sealed.Error());
    return std::nullopt;
}

std::string SaveFileCipher::Encrypt(std::string_view text) const {
    if (auto sealed = Sealed({&text, 1})) return std::move(*sealed);
    return std::string(text);
}

std::string SaveFileCipher::Encrypt(const SaveText& text) const {
    if (auto sealed = Sealed(text.Pieces())) return std::move(*sealed);
    return text.Joined();
}

std::string SaveFileCipher::Decrypt(std::string_view text, std::string_view file) const {
    auto opened = Open(text);
    if (opened) return opened.Bytes();
    Log::Warning("Decrypt Exception: " + (file.empty() ? "" : std::string(file) + ": ") + opened.Error());
    return std::string(text);
}

} // namespace quelvar
