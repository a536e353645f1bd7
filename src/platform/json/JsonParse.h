#pragma once

#include "platform/errors/EngineException.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quelvar::platform::json {

// No file the game reads nests this deep; the limit keeps every recursive
// copy, comparison and record read far from the end of the stack.
inline constexpr size_t MAX_JSON_DEPTH = 256;

// A text nested deeper than MAX_JSON_DEPTH.
class JsonDepthException : public EngineException {
public:
    using EngineException::EngineException;
};

// Throws JsonDepthException when an object or list opens deeper than
// MAX_JSON_DEPTH, naming the byte where it does. Text inside strings does not count.
void CheckNestingDepth(std::string_view text);

// The parser's text without its "[json.exception.parse_error.101] " tag.
std::string ParseErrorText(const nlohmann::json::exception& error);

// Parses a whole text; throws JsonDepthException before building anything from
// a text nested too deep, and the parser's own exception for bad JSON.
template <typename JsonType = nlohmann::ordered_json> JsonType Parse(std::string_view text) {
    CheckNestingDepth(text);
    return JsonType::parse(text);
}

// The parsed text, or none with the reason in `error`.
template <typename JsonType = nlohmann::ordered_json>
std::optional<JsonType> TryParse(std::string_view text, std::string& error) {
    try {
        return Parse<JsonType>(text);
    } catch (const nlohmann::json::exception& parseError) {
        error = ParseErrorText(parseError);
    } catch (const JsonDepthException& depthError) {
        error = depthError.what();
    }
    return std::nullopt;
}

} // namespace quelvar::platform::json
