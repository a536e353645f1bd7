#pragma once

#include "platform/random/IRandomSource.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// OAuth 1.0a request signing with HMAC-SHA1 (RFC 5849).
namespace quelvar::oauth {

using OAuthParameters = std::vector<std::pair<std::string, std::string>>;

// Scheme, "://", host, ":" and the port unless it is the scheme's default, and
// the path; no query.
std::string NormalizedAddress(std::string_view url);
// Every parameter but the never-signed ones, sorted by encoded name then
// encoded value, as encoded name "=" encoded value joined with "&".
std::string ParameterString(const OAuthParameters& parameters);
std::string SignatureBaseString(std::string_view method, std::string_view url,
                                const OAuthParameters& parameters);
// Base64 of HMAC-SHA1 keyed with the encoded consumer secret, "&" and the
// encoded "oauth_token_secret" of the set (when it has one).
std::string Signature(const std::string& baseString, const OAuthParameters& parameters);
// `OAuth realm="Twitter API"`, the header parameters sorted, then the signature.
std::string AuthorizationHeader(const OAuthParameters& parameters, const std::string& signature);

// Halves go to the even neighbour.
long long RoundHalfToEven(double seconds);

// The default parameters' clock and nonce. The nonce comes from a random source
// of its own, never the game's, so signing draws nothing from a run.
class OAuthSigner {
public:
    using UtcClock = std::function<double()>;

    // Seconds since 1970-01-01 00:00 UTC, fractions included.
    static double SystemUtcSeconds();

    OAuthSigner();
    OAuthSigner(UtcClock clock, std::unique_ptr<platform::IRandomSource> nonces);

    // Adds "oauth_version", "oauth_nonce", "oauth_timestamp",
    // "oauth_signature_method", "oauth_consumer_key" and "oauth_consumer_secret".
    void AddDefaults(OAuthParameters& parameters, const std::string& consumerKey,
                     const std::string& consumerSecret);
    // Defaults added, signed, and the header returned.
    std::string Header(std::string_view method, std::string_view url, OAuthParameters parameters,
                       const std::string& consumerKey, const std::string& consumerSecret);

private:
    UtcClock _clock;
    std::unique_ptr<platform::IRandomSource> _nonces;
};

} // namespace quelvar::oauth
