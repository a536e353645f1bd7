/*
 * Offers DES-CBC, PBKDF2 and HMAC-SHA1 as single calls from byte strings to a CryptoResult. Each
 * call validates what OpenSSL would not, takes its algorithms from the shared OpenSslContext, and
 * clears the thread's error queue before the work so that a failure reports its own errors. The
 * three DES functions share RunDes, which treats its input as a list of pieces. Cipher and KDF
 * contexts belong to the call that made them.
 */
#include "platform/crypto/Crypto.h"

#include "platform/crypto/OpenSslContext.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>

#include <climits>
#include <memory>
#include <span>

namespace quelvar::platform::crypto {

namespace {

// The length of a SHA-1 digest in bytes, and so of the HMAC built on it.
constexpr size_t SHA1_SIZE = 20;

// Lets unique_ptr release the context on every return path.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
struct KdfContextFree {
    void operator()(EVP_KDF_CTX* context) const { EVP_KDF_CTX_free(context); }
};

const unsigned char* Bytes(std::string_view bytes) {
    // OpenSSL wants a pointer even for no bytes, and a default view has none.
    static const unsigned char NONE = 0;
    return bytes.empty() ? &NONE : reinterpret_cast<const unsigned char*>(bytes.data());
}

// For output: the string must already have the size OpenSSL will write.
unsigned char* Bytes(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string SizeError(std::string_view what, size_t size) {
    return std::string(what) + " must be 8 bytes, not " + std::to_string(size);
}

// The input may come in pieces: the cipher runs over them as over their joined bytes.
CryptoResult RunDes(std::span<const std::string_view> input, std::string_view key, std::string_view iv,
                    bool encrypt) {
    const std::string action = encrypt ? "DES-CBC encryption" : "DES-CBC decryption";
    // EVP_CipherInit_ex2 takes key and vector as bare pointers without lengths, so a shorter one
    // would be read past its end.
    if (key.size() != DES_KEY_SIZE)
        return CryptoResult::Failure(action + ": " + SizeError("the key", key.size()));
    if (iv.size() != DES_BLOCK_SIZE)
        return CryptoResult::Failure(action + ": " + SizeError("the initialisation vector", iv.size()));
    size_t size = 0;
    for (const auto piece : input)
        size += piece.size();
    // OpenSSL counts in int; the spare block keeps the padded total within it as well.
    if (size > INT_MAX - DES_BLOCK_SIZE) return CryptoResult::Failure(action + ": the input is too long");
    const auto& context = OpenSslContext::Instance();
    if (!context.DesCbc()) return CryptoResult::Failure(action + " is unavailable: " + context.LoadError());

    // Errors left by earlier calls on this thread would otherwise appear in this call's message.
    ERR_clear_error();
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> cipher(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 8 bytes, so one extra block is enough: 13 bytes become 16, and 16 become
    // 24.
    std::string output(size + DES_BLOCK_SIZE, '\0');
    int written = 0;
    bool done = cipher && EVP_CipherInit_ex2(cipher.get(), context.DesCbc(), Bytes(key), Bytes(iv),
                                             encrypt ? 1 : 0, nullptr);
    // The context carries the chaining and any partial block over, so pieces may split anywhere.
    // Encrypting 5 and then 6 bytes writes 0, then 8, and the final call adds the last 8.
    for (const auto piece : input) {
        int updated = 0;
        // After a failure the remaining calls are skipped and updated stays 0; the result is
        // judged once, after the final call.
        done = done && EVP_CipherUpdate(cipher.get(), Bytes(output) + written, &updated, Bytes(piece),
                                        static_cast<int>(piece.size()));
        written += updated;
    }
    int finished = 0;
    // Encrypting writes the padded last block here. Decrypting releases the block held back until
    // now, after checking and removing its padding, so bad padding or a partial block fails at
    // this point.
    done = done && EVP_CipherFinal_ex(cipher.get(), Bytes(output) + written, &finished);
    if (!done) return CryptoResult::Failure(action + " failed: " + TakeOpenSslErrors());
    // Cuts the buffer to the bytes really produced; a decrypted text is shorter than its input.
    output.resize(static_cast<size_t>(written + finished));
    return CryptoResult::Success(std::move(output));
}

} // namespace

CryptoResult DesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    // A span of one piece over the parameter, which lives until RunDes returns.
    return RunDes({&plain, 1}, key, iv, true);
}

CryptoResult DesCbcEncrypt(std::span<const std::string_view> plain, std::string_view key,
                           std::string_view iv) {
    return RunDes(plain, key, iv, true);
}

CryptoResult DesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunDes({&cipher, 1}, key, iv, false);
}

CryptoResult Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, size_t length) {
    // Checked before the conversion to unsigned below, where -1 would become a huge count.
    if (iterations < 1) return CryptoResult::Failure("PBKDF2 needs at least one iteration");
    if (length == 0) return CryptoResult::Failure("PBKDF2 needs a key length above 0");
    const auto& context = OpenSslContext::Instance();
    if (!context.Pbkdf2()) return CryptoResult::Failure("PBKDF2 is unavailable: " + context.LoadError());

    ERR_clear_error();
    std::unique_ptr<EVP_KDF_CTX, KdfContextFree> kdf(EVP_KDF_CTX_new(context.Pbkdf2()));
    // The parameter list holds pointers to this and the next locals, not copies, so they must stay
    // alive until the derivation is done.
    auto iterationCount = static_cast<unsigned int>(iterations);
    // Plain PKCS#5 rules: the SP 800-132 minimums would refuse short salts and few iterations.
    int pkcs5 = 1;
    // A writable array because the parameter constructor takes a plain char pointer; the length 0
    // passed with it means the text ends at its NUL.
    char digest[] = "SHA1";
    const OSSL_PARAM parameters[] = {
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD,
                                          const_cast<unsigned char*>(Bytes(password)), password.size()),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, const_cast<unsigned char*>(Bytes(salt)),
                                          salt.size()),
        OSSL_PARAM_construct_uint(OSSL_KDF_PARAM_ITER, &iterationCount),
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_int(OSSL_KDF_PARAM_PKCS5, &pkcs5),
        OSSL_PARAM_construct_end(),
    };
    // The string's size tells the derivation how many bytes to make.
    std::string key(length, '\0');
    if (!kdf || !EVP_KDF_derive(kdf.get(), Bytes(key), key.size(), parameters))
        return CryptoResult::Failure("PBKDF2 failed: " + TakeOpenSslErrors());
    return CryptoResult::Success(std::move(key));
}

CryptoResult HmacSha1(std::string_view key, std::string_view data) {
    const auto& context = OpenSslContext::Instance();
    // Needs just the library context, not the fetched DES or PBKDF2, so it does not depend on the
    // "legacy" provider.
    if (!context.Library()) return CryptoResult::Failure("HMAC-SHA1 is unavailable: " + context.LoadError());

    ERR_clear_error();
    std::string mac(SHA1_SIZE, '\0');
    size_t macSize = 0;
    // Looks up HMAC by name in our library context and does the whole calculation in one call, so
    // there is no context to free.
    if (!EVP_Q_mac(context.Library(), "HMAC", nullptr, "SHA1", nullptr, Bytes(key), key.size(), Bytes(data),
                   data.size(), Bytes(mac), mac.size(), &macSize))
        return CryptoResult::Failure("HMAC-SHA1 failed: " + TakeOpenSslErrors());
    mac.resize(macSize);
    return CryptoResult::Success(std::move(mac));
}

} // namespace quelvar::platform::crypto
