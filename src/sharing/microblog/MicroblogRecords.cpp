/*
 * Interprets the service's answers and checks a status text before it is sent. The functions keep
 * no state and report unusable input through their return value, nullopt or -1, so a caller can
 * pass a raw body straight in. An upload step looks for an error element even in a successful
 * answer and reads the numeric code from a JSON one.
 */
#include "sharing/microblog/MicroblogRecords.h"

#include "platform/json/JsonRecord.h"

#include <algorithm>
#include <array>

namespace quelvar {

namespace {

constexpr size_t MAX_TEXT_UNITS = 140;

} // namespace

// Temporary or content-related codes are left out, so they do not cost the user the link: 89 gives
// true, while 88, 187 and the -1 of an unknown error give false.
bool UnlinksAccount(int code) {
    using enum TwitterErrorCodes;
    constexpr std::array unlinking = {CouldNotAuthenticate,
                                      UserNotFound,
                                      UserSuspended,
                                      UserSuspendedAndNotPermitted,
                                      ClientNotPermittedThisAction,
                                      InvalidOrExpiredToken,
                                      UnableToVerifyCredentials,
                                      BadAuthenticationData};
    return std::any_of(unlinking.begin(), unlinking.end(),
                       [code](TwitterErrorCodes known) { return static_cast<int>(known) == code; });
}

// An empty element gives an empty string, not nullopt, so it still counts as an error. An opening
// tag with no closing one is ignored.
std::optional<std::string> ErrorElement(std::string_view answer) {
    constexpr std::string_view OPEN = "<error>";
    const auto start = answer.find(OPEN);
    if (start == std::string_view::npos) return std::nullopt;
    const auto end = answer.find("</error>", start + OPEN.size());
    if (end == std::string_view::npos) return std::nullopt;
    const auto text = answer.substr(start + OPEN.size(), end - start - OPEN.size());
    if (text.find('&') != std::string_view::npos) return std::nullopt;
    return std::string(text);
}

// A code of 187 in the first entry returns 187, but the same digits as a JSON string return -1.
// The emptiness test must come before front(), which needs an element.
int FirstErrorCode(std::string_view answer) {
    try {
        const auto record = platform::json::Json::parse(answer);
        const auto errors = record.find("errors");
        if (errors == record.end() || !errors->is_array() || errors->empty()) return -1;
        const auto& first = errors->front();
        const auto code = first.find("code");
        return code != first.end() && code->is_number_integer() ? code->get<int>() : -1;
    } catch (const platform::json::Json::exception&) {
        return -1;
    }
}

// The value is returned as sent, without percent-decoding. Searching
// "xoauth_token=1&oauth_token=2" for "oauth_token" skips the match at 1, since an "x" precedes it,
// and returns "2" from the one at 15.
std::optional<std::string> FormValue(std::string_view answer, std::string_view name) {
    const std::string key = std::string(name) + "=";
    size_t start = 0;
    // Only at the start of a pair, so "oauth_token=" never matches inside a longer name.
    while ((start = answer.find(key, start)) != std::string_view::npos) {
        if (start == 0 || answer[start - 1] == '&') {
            const auto valueStart = start + key.size();
            const auto end = std::min(answer.find('&', valueStart), answer.size());
            return std::string(answer.substr(valueStart, end - valueStart));
        }
        start += key.size();
    }
    return std::nullopt;
}

// Counts UTF-16 units straight from UTF-8 by skipping continuation bytes. A two-byte letter is 1
// unit and a four-byte emoji 2, so 70 such emoji pass and 71 are refused.
bool IsTextRefused(std::string_view text) {
    size_t units = 0;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte & 0xC0) == 0x80) continue;
        // A four-byte sequence is a character beyond the basic plane: a surrogate pair.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units == 0 || units > MAX_TEXT_UNITS;
}

} // namespace quelvar
