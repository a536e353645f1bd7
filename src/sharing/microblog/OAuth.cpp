/*
 * Builds the OAuth 1.0a Authorization header for a request. One parameter set runs through the
 * whole path: the signer adds its defaults, the set is encoded and sorted into the base string,
 * the secrets found in that same set key the HMAC, and the header is written from the set and the
 * signature. The secrets travel with the other parameters, so two name lists decide what may be
 * signed and what may be sent. Apart from the signer's clock and nonce source, the functions hold
 * no state.
 */
#include "sharing/microblog/OAuth.h"

#include "platform/crypto/Base64.h"
#include "platform/crypto/Crypto.h"
#include "platform/http/PercentEncoding.h"
#include "platform/random/MersenneTwisterRandom.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>

namespace quelvar::oauth {

namespace {

using platform::http::PercentEncode;

// These sit in the set so that Signature can find the secrets, but they must stay out of the base
// string. A signature cannot cover itself either.
constexpr std::array<std::string_view, 3> SECRET_PARAMETERS = {"oauth_consumer_secret", "oauth_token_secret",
                                                               "oauth_signature"};
// Works as an allow list: a request's own parameters, such as a status text, and both secrets are
// left out of the header because they are not named here.
constexpr std::array<std::string_view, 7> HEADER_PARAMETERS = {
    "oauth_version",      "oauth_nonce", "oauth_timestamp", "oauth_signature_method",
    "oauth_consumer_key", "oauth_token", "oauth_verifier"};

constexpr int NONCE_MIN = 123400;
constexpr int NONCE_MAX_EXCLUSIVE = 2147483647;

template <size_t N> bool IsOneOf(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

using EncodedPairs = std::vector<std::pair<std::string, std::string>>;

// Encoding comes before sorting because the standard orders the encoded bytes. A name starting
// with a non-ASCII letter becomes "%..." and so sorts before "a", though its raw bytes would sort
// after. Repeated names are kept and ordered by value.
EncodedPairs EncodedSorted(const OAuthParameters& parameters, bool (*keep)(std::string_view)) {
    EncodedPairs pairs;
    for (const auto& [name, value] : parameters)
        if (keep(name)) pairs.emplace_back(PercentEncode(name), PercentEncode(value));
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// The first match wins. The pointer refers into the set, so it holds only while the set is alive
// and unchanged.
const std::string* Find(const OAuthParameters& parameters, std::string_view name) {
    for (const auto& [key, value] : parameters)
        if (key == name) return &value;
    return nullptr;
}

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// Scheme and host are lowered but the path keeps its case, since only the former are
// case-insensitive. An empty path becomes "/", and text without "://" comes back unchanged.
std::string NormalizedAddress(std::string_view url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return std::string(url);
    const std::string scheme = Lower(std::string(url.substr(0, schemeEnd)));
    const auto rest = url.substr(schemeEnd + 3);
    const auto authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    std::string authority = Lower(std::string(rest.substr(0, authorityEnd)));
    const auto pathPart = rest.substr(authorityEnd);
    std::string path(pathPart.substr(0, std::min(pathPart.find_first_of("?#"), pathPart.size())));
    if (path.empty()) path = "/";
    // An https authority loses a trailing ":443" and an http one ":80"; any other port stays, as
    // it is part of what the service signs.
    if (const auto colon = authority.rfind(':'); colon != std::string::npos) {
        const auto port = authority.substr(colon + 1);
        if ((scheme == "http" && port == "80") || (scheme == "https" && port == "443"))
            authority.resize(colon);
    }
    return scheme + "://" + authority + path;
}

std::string ParameterString(const OAuthParameters& parameters) {
    std::string text;
    for (const auto& [name, value] :
         EncodedSorted(parameters, [](std::string_view name) { return !IsOneOf(SECRET_PARAMETERS, name); })) {
        if (!text.empty()) text += '&';
        text += name + "=" + value;
    }
    return text;
}

// The parameter string is encoded a second time here, as the standard requires: "a=b&c=d" becomes
// "a%3Db%26c%3Dd", and a "%20" inside a value becomes "%2520".
std::string SignatureBaseString(std::string_view method, std::string_view url,
                                const OAuthParameters& parameters) {
    return std::string(method) + "&" + PercentEncode(NormalizedAddress(url)) + "&" +
           PercentEncode(ParameterString(parameters));
}

std::string Signature(const std::string& baseString, const OAuthParameters& parameters) {
    const auto* consumerSecret = Find(parameters, "oauth_consumer_secret");
    const auto* tokenSecret = Find(parameters, "oauth_token_secret");
    // The "&" stays even without a token secret, as when asking for a request token: a consumer
    // secret "c" alone gives the key "c&".
    const std::string key = PercentEncode(consumerSecret ? *consumerSecret : "") + "&" +
                            (tokenSecret ? PercentEncode(*tokenSecret) : "");
    const auto mac = platform::crypto::HmacSha1(key, baseString);
    return platform::crypto::Base64Encode(mac.Bytes());
}

// The signature is passed in separately and encoded, because Base64 can contain "+", "/" and "=".
// The realm appears only here and is not part of the signed text.
std::string AuthorizationHeader(const OAuthParameters& parameters, const std::string& signature) {
    std::string header = "OAuth realm=\"Twitter API\"";
    for (const auto& [name, value] :
         EncodedSorted(parameters, [](std::string_view name) { return IsOneOf(HEADER_PARAMETERS, name); }))
        header += "," + name + "=\"" + value + "\"";
    return header + ",oauth_signature=\"" + PercentEncode(signature) + "\"";
}

long long RoundHalfToEven(double seconds) {
    const double whole = std::floor(seconds);
    const double fraction = seconds - whole;
    auto rounded = static_cast<long long>(whole);
    // 2.5 stays 2 and 3.5 becomes 4. Testing for a nonzero remainder also covers negative odd
    // numbers, whose remainder is -1: -2.5 has the floor -3 and becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && rounded % 2 != 0)) ++rounded;
    return rounded;
}

double OAuthSigner::SystemUtcSeconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

OAuthSigner::OAuthSigner()
    : OAuthSigner(&OAuthSigner::SystemUtcSeconds, std::make_unique<platform::MersenneTwisterRandom>()) {}

// Both arguments must be set, as AddDefaults uses them without a check. A fixed clock and nonce
// source make the header repeatable.
OAuthSigner::OAuthSigner(UtcClock clock, std::unique_ptr<platform::IRandomSource> nonces)
    : _clock(std::move(clock)), _nonces(std::move(nonces)) {}

// Appends without looking for existing entries, so it must run once per set; a second call would
// leave two nonces and two timestamps to be signed.
void OAuthSigner::AddDefaults(OAuthParameters& parameters, const std::string& consumerKey,
                              const std::string& consumerSecret) {
    parameters.emplace_back("oauth_version", "1.0");
    // The number is written as uppercase hexadecimal, so the lowest value, 123400, becomes
    // "1E208".
    parameters.emplace_back("oauth_nonce",
                            fmt::format("{:X}", _nonces->Range(NONCE_MIN, NONCE_MAX_EXCLUSIVE)));
    parameters.emplace_back("oauth_timestamp", std::to_string(RoundHalfToEven(_clock())));
    parameters.emplace_back("oauth_signature_method", "HMAC-SHA1");
    parameters.emplace_back("oauth_consumer_key", consumerKey);
    parameters.emplace_back("oauth_consumer_secret", consumerSecret);
}

// The set is taken by value, so the added secrets do not reach the caller's copy. The defaults
// must be added before signing, and the header must use the same set, because the nonce and
// timestamp sent have to be the ones signed.
std::string OAuthSigner::Header(std::string_view method, std::string_view url, OAuthParameters parameters,
                                const std::string& consumerKey, const std::string& consumerSecret) {
    AddDefaults(parameters, consumerKey, consumerSecret);
    const auto signature = Signature(SignatureBaseString(method, url, parameters), parameters);
    return AuthorizationHeader(parameters, signature);
}

} // namespace quelvar::oauth
