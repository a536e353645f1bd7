#include "survival/crew/ParameterOptions.h"

namespace quelvar {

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

} // namespace quelvar
