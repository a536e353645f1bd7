/*
 * Checks nesting with a flat scan, without recursion, and strips the library's tag from its error
 * texts.
 */
#include "platform/json/JsonParse.h"

#include "platform/json/StructureScan.h"

#include <fmt/format.h>

namespace quelvar::platform::json {

void CheckNestingDepth(std::string_view text) {
    size_t depth = 0;
    ScanStructure(text, 0, StringText::Skipped, [&depth](size_t i, char c) {
        if (c == '{' || c == '[') {
            // With the limit at 256, the 257th bracket open at once throws; i + 1 counts bytes
            // from one.
            if (++depth > MAX_JSON_DEPTH)
                throw JsonDepthException(
                    fmt::format("nested deeper than {} levels at byte {}", MAX_JSON_DEPTH, i + 1));
        } else if ((c == '}' || c == ']') && depth > 0) {
            // A stray closing bracket at depth zero is passed over, so the unsigned count can't
            // wrap.
            --depth;
        }
        return true;
    });
}

std::string ParseErrorText(const nlohmann::json::exception& error) {
    const std::string_view text = error.what();
    const auto tagEnd = text.find("] ");
    return std::string(tagEnd == std::string_view::npos ? text : text.substr(tagEnd + 2));
}

} // namespace quelvar::platform::json
