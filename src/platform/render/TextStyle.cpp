/*
 * Cuts text into views without copying, so the lines are valid only while the characters they
 * point into are.
 */
#include "platform/render/TextStyle.h"

namespace quelvar::platform {

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // Runs after the last '\n' too, so "a\n" gives "a" and an empty line.
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace quelvar::platform
