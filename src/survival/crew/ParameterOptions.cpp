/*
 * Splits the choices packed into a localisation parameter and picks one by a count; CountedOption
 * indexes the list that ParameterOptions builds.
 */
#include "survival/crew/ParameterOptions.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace quelvar {

// The views point into the caller's text and must not outlive it. Empty pieces are kept: "N|a//b"
// gives "a", "" and "b", and "N|" gives one empty option.
std::vector<std::string_view> ParameterOptions(std::string_view parameter) {
    std::vector<std::string_view> options;
    const auto bar = parameter.find('|');
    if (bar == std::string_view::npos) return options;
    std::string_view rest = parameter.substr(bar + 1);
    while (true) {
        const auto slash = rest.find('/');
        options.push_back(rest.substr(0, slash));
        if (slash == std::string_view::npos) return options;
        rest.remove_prefix(slash + 1);
    }
}

std::optional<std::string> CountedOption(std::string_view parameter, int count) {
    const auto options = ParameterOptions(parameter);
    // Without the clamp to 0, a negative count would become a huge size_t and be logged as too
    // large.
    if (options.size() < static_cast<size_t>(std::max(count, 0))) {
        platform::Log::Error("Result is " + std::to_string(count) + " but there are only " +
                             std::to_string(options.size()) + " options");
        platform::Log::Error("It was in " + std::string(parameter));
        return std::nullopt;
    }
    if (count < 1) return std::nullopt;
    return std::string(options[static_cast<size_t>(count - 1)]);
}

} // namespace quelvar
