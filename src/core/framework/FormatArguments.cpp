/*
 * Fills a format with a list of texts whose length is known only at run time.
 */
#include "core/framework/FormatArguments.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace quelvar::framework {

std::string FormatArguments(std::string_view format, const LogArguments& arguments) {
    // The store holds any number of arguments: "{0}-{1}" with "a" and "b" gives "a-b".
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& argument : arguments)
        store.push_back(argument);
    try {
        return fmt::vformat(format, store);
    } catch (const fmt::format_error&) {
        // A placeholder without an argument lands here too.
        return std::string(format);
    }
}

} // namespace quelvar::framework
