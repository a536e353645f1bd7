#pragma once

#include <openssl/types.h>

#include <string>

namespace quelvar::platform::crypto {

// Our own OpenSSL library context with the "default" provider and, for
// single DES, the "legacy" one; loaded once, on first use, and kept for the
// process. Owning it keeps the system's OpenSSL configuration out of our
// save files. Used by the crypto functions only.
class OpenSslContext {
public:
    static const OpenSslContext& Instance();

    OSSL_LIB_CTX* Library() const { return _library; }
    // None when the algorithm could not be loaded; LoadError says why.
    const EVP_CIPHER* DesCbc() const { return _desCbc; }
    EVP_KDF* Pbkdf2() const { return _pbkdf2; }
    const std::string& LoadError() const { return _loadError; }

    ~OpenSslContext();
    OpenSslContext(const OpenSslContext&) = delete;
    OpenSslContext& operator=(const OpenSslContext&) = delete;

private:
    OpenSslContext();

    OSSL_LIB_CTX* _library = nullptr;
    OSSL_PROVIDER* _legacy = nullptr;
    OSSL_PROVIDER* _default = nullptr;
    EVP_CIPHER* _desCbc = nullptr;
    EVP_KDF* _pbkdf2 = nullptr;
    std::string _loadError;
};

// OpenSSL's queued errors of this thread as one text, taking them off the queue.
std::string TakeOpenSslErrors();

} // namespace quelvar::platform::crypto
