/*
 * Sets up the OpenSSL objects the crypto functions share and turns OpenSSL's error queue into
 * text. The constructor stops at the first failed step and records why; what was not reached stays
 * null, which callers test before use.
 */
#include "platform/crypto/OpenSslContext.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/provider.h>

namespace quelvar::platform::crypto {

const OpenSslContext& OpenSslContext::Instance() {
    // A local static is built once even if several threads arrive together.
    static const OpenSslContext instance;
    return instance;
}

OpenSslContext::OpenSslContext() {
    ERR_clear_error();
    _library = OSSL_LIB_CTX_new();
    if (!_library) {
        _loadError = "could not create an OpenSSL library context: " + TakeOpenSslErrors();
        return;
    }
    // Loading a provider explicitly turns off the automatic fallback to "default", so both are
    // named here.
    _default = OSSL_PROVIDER_load(_library, "default");
    _legacy = OSSL_PROVIDER_load(_library, "legacy");
    if (!_default || !_legacy) {
        _loadError = std::string("could not load the OpenSSL ") + (_default ? "legacy" : "default") +
                     " provider: " + TakeOpenSslErrors();
        return;
    }
    _desCbc = EVP_CIPHER_fetch(_library, "DES-CBC", nullptr);
    _pbkdf2 = EVP_KDF_fetch(_library, "PBKDF2", nullptr);
    if (!_desCbc || !_pbkdf2) _loadError = "could not fetch DES-CBC or PBKDF2: " + TakeOpenSslErrors();
}

OpenSslContext::~OpenSslContext() {
    // Fetched algorithms go before their providers, and the library context last. The free
    // functions accept null; the unloads are guarded.
    EVP_KDF_free(_pbkdf2);
    EVP_CIPHER_free(_desCbc);
    if (_legacy) OSSL_PROVIDER_unload(_legacy);
    if (_default) OSSL_PROVIDER_unload(_default);
    OSSL_LIB_CTX_free(_library);
}

std::string TakeOpenSslErrors() {
    std::string text;
    // Takes the oldest error first and stops at code 0, when the queue is empty. Two errors read
    // as "first; second".
    while (const unsigned long code = ERR_get_error()) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        if (!text.empty()) text += "; ";
        text += buffer;
    }
    return text.empty() ? "no detail from OpenSSL" : text;
}

} // namespace quelvar::platform::crypto
